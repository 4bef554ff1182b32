#include "pelsin/data_set.h"

#include <algorithm>
#include <cmath>

#include "common/bag.h"
#include "common/data_ring.h"
#include "common/main_screen.h"
#include "common/notes.h"
#include "common/preference_fields.h"
#include "host/text.h"
#include "kit/messages.h"
#include "link/records.h"
#include "pelsin/preferences.h"
#include "pelsin/series.h"
#include "pelsin/setup.h"

namespace photometer::pelsin {
namespace {

using common::qplot;
using host::format;
using host::TextReader;
using host::TextWriter;
using link::DataGroup;
using link::kExposureTicksPerSecond;
using link::kWheelPositions;

const common::NoteLine kObjectLine{" Object    ", &common::output_1};
constexpr const char* kApertureLabels[] = {"aperture_CH1 ", " aperture_CH3 ", " aperture_CH2 "};
constexpr const char* synchronized_by_the[] = {"nothing", "computer's clock", "GPS"};

// A data line is a letter in three columns, then the time and the counts in fifteen each.
constexpr std::size_t kLetterColumns = 3;
constexpr std::size_t kNumberColumns = 15;

// Writing

std::string clockLines(const SeriesSetup& setup) {
    if (setup.loadedClockLines) return *setup.loadedClockLines;
    const auto [syncTime, synch] =
        setup.clock.value_or(SeriesSetup::Clock{link::photo_status.syncTime, link::synch});
    return format("Synchronization time  %f s synchronized by the %s \nDAC level  %d\n", syncTime / 1000.0,
                  synchronized_by_the[synch], link::photo_status.dacLevel);
}

void SavePreferencisInDatumFile(TextWriter& file, const SeriesSetup& setup) {
    file << format("ch1 %d ch2 %d ch3 %d\n", setup.channels[0], setup.channels[1], setup.channels[2]);
    for (int i = 0; const auto& [position, name] : setup.apertures) {
        file << format("%s%d %s", kApertureLabels[i++], position, name.c_str());
    }
    file << "\n";
    for (const auto& [used, name, exposure, ticks] : setup.filters) {
        file << format("filter %s  exposure %15.6f s used %d %s\n", name.c_str(),
                       ticks / kExposureTicksPerSecond, used, exposure.c_str());
    }
    file << clockLines(setup);
}

void SaveDatumInFile(TextWriter& file, const SeriesSetup& setup) {
    file << format("channels %d filters %d items %ld\n", setup.channelCount(), setup.filterCount(),
                   qplot.items);
    for (std::int64_t item = 0; item < qplot.items; ++item) {
        const auto group = common::groupAt(item);
        if (!group) return file.spoil();
        file << format("%3c%15.6f", common::FilterABR((*group)[1]), link::timeOf(group->front()) / 1000.0);
        for (int k = 1; k <= qplot.channels; ++k) file << format("%15d", link::countOf((*group)[k]));
        file << "\n";
    }
}

// Reading. Each reader stops, with false, at the first line that is missing or not what it should be.

// What follows a word of the line and the one blank after it.
std::string_view after(std::string_view line, std::string_view word) {
    return line.substr(std::min(line.size(), word.data() - line.data() + word.size() + 1));
}

bool loadNote(TextReader& file, const common::NoteLine& note) {
    const auto line = file.line();
    const std::string_view heading = note.heading;
    const std::string_view label = heading.substr(0, heading.find_last_not_of(' ') + 1);
    if (!line || !line->starts_with(label)) return false;
    const std::size_t value =
        std::min({line->find_first_not_of(' ', label.size()), heading.size(), line->size()});
    note.field->text = line->substr(value);
    return true;
}

bool LoadNotesFromDatumFile(TextReader& file) {
    const auto load = [&file](const common::NoteLine& note) { return loadNote(file, note); };
    return load(kObjectLine) && std::ranges::all_of(common::noteLines, load);
}

bool loadChannels(const std::string& line) {
    const auto items = host::words(line);
    if (items.size() != 2 * link::kChannels || items[0] != "ch1") return false;
    for (int channel = 0; channel < link::kChannels; ++channel) {
        common::channelMarks[channel].state = host::toInt(items[2 * channel + 1]) != 0 ? 1 : 0;
    }
    return true;
}

bool loadApertures(std::string_view line) {
    for (int i = static_cast<int>(common::apertureFields.size()) - 1; i >= 0; --i) {
        const std::string_view label = kApertureLabels[i];
        const std::size_t start = line.rfind(label);
        if (start == line.npos) return false;
        const std::string_view entry = line.substr(start + label.size());
        const auto position = host::leadingInt(entry);
        if (!position) return false;
        common::apertureFields[i].index = std::clamp(*position, 0, kWheelPositions - 1);
        common::apertureFields[i].text = after(entry, host::words(entry).front());
        line = line.substr(0, start);
    }
    return true;
}

// The name may be blank, so the other values are found from the word that follows it.
bool loadFilter(std::string_view line, int filter, int& ticks) {
    enum { kSeconds = 1, kUsedMark = 4 };
    const std::size_t nameEnd = line.find(" exposure ");
    if (!line.starts_with("filter ") || nameEnd == line.npos) return false;
    const auto name = host::words(line.substr(0, nameEnd));
    const auto items = host::words(line.substr(nameEnd));
    if (items.size() <= kUsedMark) return false;

    common::letterFields[filter].text = name.size() > 1 ? name[1] : " ";
    common::filterMarks[filter].state = host::toInt(items[kUsedMark]) != 0 ? 1 : 0;
    common::amountFields[filter].text = after(line, items[kUsedMark]);
    ticks = host::saturate(std::round(host::toReal(items[kSeconds]) * kExposureTicksPerSecond));
    return true;
}

// What a data set says of its series beyond the settings, which go into the dialog.
struct Recorded {
    link::PerFilter<int> ticks{};  // they depend on the wheel delays of that night
    std::string clockLines;
};

bool LoadPreferencisFromDatumFile(TextReader& file, Recorded& recorded) {
    const auto nextLine = [&file] { return file.line().value_or(""); };
    if (!loadChannels(nextLine()) || !loadApertures(nextLine())) return false;
    for (int f = 0; f < kWheelPositions; ++f) {
        if (!loadFilter(nextLine(), f, recorded.ticks[f])) return false;
    }
    for (int i = 0; i < 2; ++i) {
        const auto line = file.line();
        if (!line) return false;
        recorded.clockLines += *line + '\n';
    }
    output_37p.state = 0;
    return true;
}

// Which of the used filters a line belongs to: the one with its letter, if only one has it. Otherwise the
// cycle is taken to have gone on to `expected`.
std::size_t placeInCycle(char letter, std::size_t expected) {
    const auto hasLetter = [letter](int filter) {
        return common::letterOf(common::letterFields[filter].text) == letter;
    };
    if (std::ranges::count_if(activ_filter_index, hasLetter) != 1)
        return expected % activ_filter_index.size();
    return std::ranges::find_if(activ_filter_index, hasLetter) - activ_filter_index.begin();
}

// `place` is that of the line in the filter cycle, and moves on.
std::optional<DataGroup> readGroup(TextReader& file, std::size_t& place) {
    const std::string line = file.line().value_or("");
    const std::size_t numbers = 1 + link::Nchanel;
    const bool cutOff = !file.lineWasEnded() && line.size() < kLetterColumns + numbers * kNumberColumns;
    if (cutOff || line.size() < kLetterColumns) return std::nullopt;
    const auto items = host::words(std::string_view(line).substr(kLetterColumns));
    const auto seconds = items.size() == numbers ? host::wholeReal(items[0]) : std::nullopt;
    if (!seconds) return std::nullopt;

    place = placeInCycle(line[kLetterColumns - 1], place);
    const int filter = activ_filter_index[place++];
    DataGroup group{static_cast<link::DataWord>(host::saturate(std::round(*seconds * 1000)))};
    for (int k = 0; k < link::Nchanel; ++k) {
        const int count = host::wholeInt(items[1 + k]).value_or(-1);
        if (count < 0 || count > link::kCountMask) return std::nullopt;
        group[1 + k] = link::dataWord(link::curveId(link::activ_channel_index[k], filter), count);
    }
    return group;
}

// The number of items that the line says follow it, if it is the header of the data.
std::optional<int> claimedItems(const std::string& line) {
    const auto items = host::words(line);
    const bool header = items.size() == 6 && items[0] == "channels" && items[2] == "filters" &&
                        items[4] == "items" && host::wholeInt(items[1]) == link::Nchanel &&
                        host::wholeInt(items[3]) && link::Nchanel > 0 && !activ_filter_index.empty();
    return header ? host::wholeInt(items[5]) : std::nullopt;
}

// Returns a text for the toast.
std::string ReadDatumFromFile(TextReader& file, const Recorded& recorded, int claimed) {
    std::size_t place = 0;
    if (!common::replaceSeries(link::Nchanel, [&] { return readGroup(file, place); })) return "ERROR";

    SeriesSetup setup = setupInDialog();
    for (int f = 0; f < kWheelPositions; ++f) {
        if (recorded.ticks[f] != 0) setup.filters[f].ticks = recorded.ticks[f];
    }
    setup.loadedClockLines = recorded.clockLines;
    setup.loadedDate = common::output_30.text;
    adoptSetup(setup);
    const std::string read = format("%ldBytes read", common::bytesStored());
    // Such as a copy that was cut short, by a stick pulled out too soon.
    return qplot.items < claimed ? read + format(", %ld of %d items", qplot.items, claimed) : read;
}

}  // namespace

bool saveDataSet(const std::string& path) {
    link::takeWaitingRecords();
    common::flushOrWarn();  // what the data file cannot take is still in memory, and is saved from there

    const SeriesSetup setup = qplot.items > 0 ? series() : setupInDialog();
    const bool saved = static_cast<bool>(common::FileOpenAandBag(path, path, [&setup](host::File& file) {
        TextWriter text(file);
        text << kObjectLine.heading << kObjectLine.field->text << "\n";
        common::SaveNotesInDatumFile(text);
        SavePreferencisInDatumFile(text, setup);
        SaveDatumInFile(text, setup);
        return text.finish();
    }));
    if (!saved) return false;

    noteSaved();
    kit::Message(format("%ldbytes saved", common::bytesStored()));
    return true;
}

void loadDataSet(TextReader& file) {
    beginLoad();
    Recorded recorded;
    const bool described = LoadNotesFromDatumFile(file) && LoadPreferencisFromDatumFile(file, recorded);
    ApplayOptions();
    const auto claimed = described ? claimedItems(file.line().value_or("")) : std::nullopt;
    kit::Message(claimed ? ReadDatumFromFile(file, recorded, *claimed) : "0bytes read");
    if (qplot.items > 0) adoptSetup(series());  // one that a failed load has left in the store keeps its date
}

}  // namespace photometer::pelsin
