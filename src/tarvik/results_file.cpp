#include "tarvik/results_file.h"

#include "common/bag.h"
#include "common/data_ring.h"
#include "common/main_screen.h"
#include "common/notes.h"
#include "common/preference_fields.h"
#include "common/program_files.h"
#include "host/text.h"
#include "kit/messages.h"
#include "kit/time_of_day.h"
#include "link/status.h"
#include "tarvik/preferences.h"
#include "tarvik/save_question.h"
#include "tarvik/setup.h"
#include "tarvik/statistics.h"

namespace photometer::tarvik {
namespace {

using common::qplot;
using host::format;
using host::TextWriter;

using common::kResultsFile;
using common::kSummaryFile;

host::File result_file;  // stays open, so that its blocks outlive its name
std::string program;
std::optional<std::string> unwrittenSummary;  // the file then describes an earlier run

bool resultsFileIsOpen() {
    if (!result_file)
        result_file = common::FileOpenAandBag(kResultsFile, program, [](host::File&) { return true; });
    return static_cast<bool>(result_file);
}

void CopyFile(const host::File& source, TextWriter& target) {
    std::array<char, 65536> piece;
    for (std::int64_t at = 0; at < source.size();) {
        const std::size_t count = source.readAt(at, piece.data(), piece.size());
        if (count == 0) return target.spoil();
        target << std::string_view(piece.data(), count);
        at += static_cast<std::int64_t>(count);
    }
}

// The results as they bear their name, which an editor may have changed, or given to another file. False
// when that cannot be opened so. Where the name is gone, `named` stays none, and the file that is still open
// serves.
bool openNamedResults(host::File& named, host::File::Mode mode) {
    if (!host::exists(kResultsFile)) return true;
    named = host::File(kResultsFile, mode);
    return static_cast<bool>(named);
}

// A note that was added by hand may lack its line's end.
bool endsInMidLine(const host::File& file) {
    char last = '\n';
    file.readAt(file.size() - 1, &last, 1);
    return last != '\n';
}

std::string settingsSummary() {
    const auto& apertures = common::apertureFields;
    std::string text = format("Aperture1 %s aperture2 %s aperture3  %s\n", apertures[0].text.c_str(),
                              apertures[1].text.c_str(), apertures[2].text.c_str());
    text += format("Background channel %d\n", setup.backg_index + 1);
    text += format("Exposure  %8.2f(s)\n", host::toReal(output_38p.text));
    text += "           ";
    for (const int position : setup.activ_filter_index) text += format("%15c", common::fname[position]);
    return text + '\n';
}

void SavePreferencisInDatumFile(TextWriter& file) {
    file << "#  " << common::output_1.text << "\nTime " << kit::hourToStr(statistics.time_mean) << "\n";
    file << (unwrittenSummary ? *unwrittenSummary : host::readFile(kSummaryFile).value_or(settingsSummary()));
}

std::string column(double value) {
    return format("%15.3f", value);
}

std::string column(std::int64_t count) {
    return format("%15ld", count);
}

template <typename Record, typename Value>
void writeRow(TextWriter& file, const char* label, const PerFilter<Record>& records, Value Record::*value,
              const std::vector<int>& filters) {
    file << format("\n%-14s", label);
    for (const int filter : filters) file << column(records[filter].*value);
}

// Ch3's columns are the filters that it saw while the others looked through theirs.
void WriteResult(TextWriter& file, int channel) {
    const auto& sums = statistics.channels[channel];
    const auto& filters = channel == link::kCh3 ? setup.activ_filter_wr : setup.activ_filter_index;
    file << format("\nChannel %d", channel + 1);
    writeRow(file, "Average  (1/s)", sums, &ChannelSums::Average, filters);
    writeRow(file, "Sd", sums, &ChannelSums::relativ_sigma, filters);
    writeRow(file, "Count", sums, &ChannelSums::Suma, filters);
    writeRow(file, "Integ.time (s)", sums, &ChannelSums::Integration, filters);
    file << "\n";
}

// The star, less the sky.
void WriteError(TextWriter& file) {
    const auto& filters = setup.activ_filter_index;
    file << format("\nStar (Channel 1 - Channel %d)", setup.backg_index + 1);
    writeRow(file, "Average  (1/s)", statistics.star, &StarValues::AverageStar, filters);
    writeRow(file, "SD", statistics.star, &StarValues::statistic_accuracy, filters);
    writeRow(file, "Count", statistics.star, &StarValues::SumaStar, filters);
    file << "\n";
}

// Every exposure of the run.
void SaveDatumInFile(TextWriter& file) {
    file << format("$\nchannels %d filters %d records %ld\n", qplot.channels, qplot.filters, qplot.items);
    for (std::int64_t item = 0; item < qplot.items; ++item) {
        const auto group = common::groupAt(item);
        if (!group) return file.spoil();
        file << format("%15s", kit::hourToStr(link::timeOf(group->front())).c_str());
        for (const link::DataWord word : std::span(*group).subspan(1, qplot.channels)) {
            file << format("%3c%15d", common::FilterABR(word), link::countOf(word));
        }
        file << "\n";
    }
}

void writeBlock(TextWriter& file) {
    SavePreferencisInDatumFile(file);
    for (int channel = 0; channel < link::kChannels; ++channel) {
        if (channelsAtGo[channel]) WriteResult(file, channel);
    }
    WriteError(file);
    SaveDatumInFile(file);
}

// The results file is replaced by a whole copy, with the run's block after it when one is asked for, so that
// a crash leaves either the old file or the new one under the name. Like an append, it goes through a link.
bool renewResultsFile(bool withBlock) {
    host::File named;
    if (!openNamedResults(named, host::File::kExtend)) return false;  // writing to it was refused
    const host::File& results = named ? named : result_file;
    host::Draft draft(host::appendTarget(kResultsFile), host::Draft::kLikeTheOld);
    TextWriter file(draft.file());
    CopyFile(results, file);
    if (withBlock) {
        if (endsInMidLine(results)) file << "\n";
        writeBlock(file);
    }
    if (!file.finish() || !draft.putInPlace()) return false;
    result_file = std::move(draft.file());
    return true;
}

bool appendBlock() {
    return common::QQfls() && resultsFileIsOpen() && renewResultsFile(true);
}

}  // namespace

bool modified = false;
link::PerChannel<bool> channelsAtGo{};

void openResultsFile(const std::string& programPath) {
    program = programPath;
    if (!resultsFileIsOpen()) kit::Message("ERROR");
}

void SavePreferencisTemporary() {
    unwrittenSummary = settingsSummary();
    if (host::replaceFile(kSummaryFile, *unwrittenSummary)) unwrittenSummary.reset();
    channelsAtGo = link::channelsInUse();
}

bool WriteResultAll() {
    const bool written = appendBlock();
    modified = modified || written;
    kit::Message(written ? format("%lditems of data saved", qplot.items * qplot.channels) : "ERROR");
    return written;
}

bool saveDataSet(const std::string& path) {
    // Where a file that is gone cannot be made anew, the one that is still open serves.
    if (result_file && !host::exists(kResultsFile)) renewResultsFile(false);
    host::File named;
    if (result_file && !openNamedResults(named, host::File::kRead)) return false;
    const host::File& results = named ? named : result_file;
    const bool saved = static_cast<bool>(common::FileOpenAandBag(path, path, [&results](host::File& file) {
        TextWriter text(file);
        common::SaveNotesInDatumFile(text);
        CopyFile(results, text);
        return text.finish();
    }));
    if (saved) {
        modified = false;
        resultsSavedAs();
    }
    return saved;
}

}  // namespace photometer::tarvik
