/*
 * Holds the settings shared by both programs in the windows of the Preferences dialog, and moves
 * them between the screen, the preference file and the next run. runPreferences joins the shared
 * widgets with those of the program, and the steppers' callbacks change the fields directly.
 * readPreferences and writePreferences share walkBlocks, so the order of the blocks is fixed in
 * one place. Within the dialog's block, allFields fixes the order of the lines. Other code asks
 * for the marks through markedChannels and markedFilters, and objectionToMarks checks that neither
 * set is empty.
 */
#include "common/preference_fields.h"

#include <algorithm>

#include "camera/setup_dialog.h"
#include "common/browser.h"
#include "common/notes.h"
#include "common/sensitivity.h"
#include "common/variant.h"
#include "host/text.h"
#include "kit/dialog.h"
#include "kit/line_editor.h"
#include "link/names.h"
#include "link/status.h"

namespace photometer::common {
namespace {

using namespace kit;
using link::kWheelPositions;
using link::PerFilter;

// One record for each filter. `make` is given the filter and the top left corner of its letter field.
template <typename Make>
auto filterGrid(Make make) {
    // The element type is whatever `make` returns, so one function lays out windows, labels and
    // steppers on the same grid.
    PerFilter<decltype(make(0, Point{}))> records;
    for (int f = 0; f < kWheelPositions; ++f) {
        // Even filters stand in the left column and odd ones in the right, two to a row. Filter 5
        // gets x = 265 and y = gridTop + 50, since 5 / 2 is 2.
        records[f] = make(f, Point{f % 2 == 0 ? 80 : 265, variant.preferences.gridTop + 25 * (f / 2)});
    }
    return records;
}

// Moves an aperture wheel by the button's value, wrapping at the ends. The button carries what is
// needed: its index is the wheel, `linked` the field that shows the position, and `secondLinked` a
// further field for the same wheel, or null.
int ChangeDiafragm(Button* button) {
    const Pressed look{*button};
    const auto wheel = static_cast<link::Wheel>(button->index);
    Window* field = button->linked;
    field->index = wrapped(field->index + button->value, kWheelPositions);
    text_in_window(link::apertureName(wheel, field->index), field);
    if (Window* ofCh3 = button->secondLinked) {
        // Ch3 looks through wheel A too, but at another position. Its index is derived from that
        // of Ch1 after each step, so the two fields cannot drift apart through the buttons.
        ofCh3->index = link::apertureOfCh3(field->index);
        text_in_window(link::apertureName(wheel, ofCh3->index), ofCh3);
    }
    return 1;
}

Stepper key_1p_2p({.at = {180, 100},
                   .upGlyph = TrianglUp,
                   .upKey = charKey('1'),
                   .downKey = charKey('!'),
                   .index = link::kWheelA,
                   .callback = ChangeDiafragm,
                   .linked = &apertureFields[kApertureCh1],
                   .secondLinked = &apertureFields[kApertureCh3]});
// Wheel B serves Ch2 alone, so there is no second field to update. The keys differ between the
// programs and come from the variant.
Stepper key_3p_4p({.at = {255, 100},
                   .upGlyph = TrianglUp,
                   .upKey = charKey(variant.preferences.apertureBUp),
                   .downKey = charKey(variant.preferences.apertureBDown),
                   .index = link::kWheelB,
                   .callback = ChangeDiafragm,
                   .linked = &apertureFields[kApertureCh2]});
PerFilter<Stepper> amountButtons = filterGrid([](int f, Point at) {
    return Stepper(
        {.at = {at.x + 100, at.y}, .callback = variant.preferences.stepAmount, .linked = &amountFields[f]});
});

const PerFilter<Label> filterLabels = filterGrid([](int f, Point at) {
    return Label{{at.x - 25, at.y + 5}, link::filterList[f]};
});
constexpr Label plate_textP[] = {{{80, 65}, "Apertures"}, {{80, 85}, "Ch1"},  {{131, 85}, "Ch3"},
                                 {{205, 85}, "Ch2"},      {{325, 65}, "Use"}, {{310, 85}, "Ch1"},
                                 {{350, 85}, "Ch3"},      {{390, 85}, "Ch2"}};
constexpr Line kLines[] = {
    {{50, 70}, {70, 70}}, {{155, 70}, {280, 70}}, {{305, 70}, {315, 70}}, {{360, 70}, {420, 70}}};

template <typename Record>
void append(std::vector<Record>& list, const auto& more) {
    list.insert(list.end(), std::begin(more), std::end(more));
}

// In the order of the preference file's lines.
std::vector<Window*> allFields(WindowList own) {
    // The shared fields come first, then the program's own. The first of `own` is the plate, which
    // has no line in the file and is skipped.
    std::vector<Window*> fields = sharedFields();
    append(fields, own.subspan(1));
    return fields;
}

// The line holds the state, the index and one word of text. What is missing stays as it is.
void loadField(std::string_view text, Window& field) {
    const auto items = host::words(text);
    const auto state = host::leadingInt(text);
    if (!state) return;
    // A window without a check mark keeps kNoMark, whatever the file says, so a line cannot turn a
    // text field into a mark. For a mark, a number other than 0 counts as set.
    if (field.state != kNoMark) field.state = *state != 0 ? 1 : 0;

    const auto index = items.size() > 1 ? host::leadingInt(items[1]) : std::nullopt;
    // An index outside the wheel would be used later to look up positions, so it is refused. The
    // text is refused with it, which keeps an aperture's name from being shown beside an index it
    // does not belong to. From "1 3 S" a mark takes state 1, index 3 and the text S.
    if (!index || *index < 0 || *index >= kWheelPositions) return;
    field.index = *index;
    if (items.size() > 2) field.text = items[2];
}

// The dialog's block: one line for each shared field, and for each of the program's own.
void LoadPrefer(host::TextReader& file, WindowList own) {
    // At the end of the file the missing lines are read as empty ones, which loadField ignores, so
    // a short file leaves the last fields unchanged.
    for (Window* field : allFields(own)) loadField(file.line().value_or(""), *field);
}

void SavePrefer(std::string& file, WindowList own) {
    // Must walk the same list as LoadPrefer, as a line does not say which field it belongs to.
    for (const Window* field : allFields(own)) {
        file += host::format("%d %d %s\n", field->state, field->index, field->text.c_str());
    }
}

// Reads the blocks of the preference file from `in`, or writes them to `out`. They have no keys: each reader
// takes exactly its own lines, and so one walk serves both ways and keeps them in the same order.
void walkBlocks(host::TextReader* in, std::string* out, WindowList own) {
    in ? LoadNotes(*in) : SaveNotes(*out);
    in ? LoadPrefer(*in, own) : SavePrefer(*out, own);
    in ? LoadDirectory(*in) : SaveDirectory(*out);
    in ? variant.preferences.loadOwn(*in) : variant.preferences.saveOwn(*out);
    in ? LoadSensitiv(*in) : SaveSensitiv(*out);
    in ? camera::LoadCCDsetting(*in) : camera::SaveCCDsetting(*out);
}

// Turns a row of check marks into plain flags, with the same size and order.
template <std::size_t count>
std::array<bool, count> ticksOf(const std::array<Window, count>& marks) {
    std::array<bool, count> ticks{};
    std::ranges::transform(marks, ticks.begin(), [](const Window& mark) { return mark.state != 0; });
    return ticks;
}

}  // namespace

// In channel order, Ch1, Ch2, Ch3, because the array is indexed by channel. On the screen Ch3
// stands between the others, at x = 350.
link::PerChannel<Window> channelMarks{checkMark({310, 100}, ctrlKey('1'), 1),
                                      checkMark({390, 100}, ctrlKey('2'), 1),
                                      checkMark({350, 100}, ctrlKey('3'), 1)};

// In the order of ApertureField, with Ch3 before Ch2, unlike channelMarks.
std::array<Window, 3> apertureFields{{{.area = {80, 100, 129, 120}, .text = " F"},
                                      {.area = {131, 100, 180, 120}, .text = " S"},
                                      {.area = {205, 100, 255, 120}, .text = " F"}}};

// The three fields of a filter share one function key and differ in the modifier: filter 0 has F1
// with Shift for its letter, with Ctrl and Shift for its amount, and with Ctrl for its mark.
PerFilter<Window> letterFields = filterGrid([](int f, Point at) {
    return Window{.hotKey = functionKey(f + 1, host::kShift),
                  .area = {at.x, at.y, at.x + 20, at.y + 20},
                  .text = " ",
                  .callback = GetChar};
});

PerFilter<Window> amountFields = filterGrid([](int f, Point at) {
    return Window{.hotKey = functionKey(f + 1, host::kCtrl | host::kShift),
                  .area = {at.x + 25, at.y, at.x + 100, at.y + 20},
                  .text = "1",
                  .callback = GetText};
});

PerFilter<Window> filterMarks = filterGrid([](int f, Point at) {
    return checkMark({at.x + 125, at.y}, functionKey(f + 1, host::kCtrl), 1);
});

PerFilter<char> fname{'0', '1', '2', '3', '4', '5', '6', '7', '8', '9'};

std::vector<Window*> sharedFields() {
    std::vector<Window*> fields;
    // The order of these groups is the order of their lines in the preference file. Changing it
    // makes existing files load into the wrong fields.
    for (const std::span<Window> group : std::initializer_list<std::span<Window>>{
             channelMarks, apertureFields, letterFields, amountFields, filterMarks}) {
        for (Window& field : group) fields.push_back(&field);
    }
    return fields;
}

void runPreferences(const Dialog& own) {
    // The plate leads the list, ahead of the fields that lie on it. `own.windows` must therefore
    // not be empty.
    std::vector<Window*> w{own.windows.front()};
    append(w, allFields(own.windows));

    std::vector<Button*> b{&key_1p_2p.up, &key_1p_2p.down, &key_3p_4p.up, &key_3p_4p.down};
    for (Stepper& pair : amountButtons) append(b, std::array{&pair.up, &pair.down});
    append(b, own.buttons);

    std::vector<Label> labels(filterLabels.begin(), filterLabels.end());
    append(labels, plate_textP);
    append(labels, own.labels);

    std::vector<Line> lines(std::begin(kLines), std::end(kLines));
    append(lines, own.lines);
    // The four lists are locals, so the dialog has to run before this function returns.
    runDialog({w, b, labels, lines});
}

bool readPreferences(WindowList own) {
    host::TextReader file(variant.files.preferences);
    // Without a file nothing is loaded, and the fields keep the values they had.
    if (!file) return false;
    walkBlocks(&file, nullptr, own);
    return true;
}

bool writePreferences(WindowList own) {
    // The whole text is put together in memory first, so the file is not touched until the last
    // block is ready.
    std::string file;
    walkBlocks(nullptr, &file, own);
    return host::replaceFile(variant.files.preferences, file);
}

link::PerChannel<bool> markedChannels() {
    return ticksOf(channelMarks);
}

PerFilter<bool> markedFilters() {
    return ticksOf(filterMarks);
}

Objection objectionToMarks() {
    // A value-initialised array is false throughout, so equality means that no mark is set.
    if (markedChannels() == link::PerChannel<bool>{}) return "Use: no channel is marked";
    if (markedFilters() == PerFilter<bool>{}) return "F1 to F10: no filter is marked";
    return std::nullopt;
}

void ActivApertures() {
    // Two positions are enough for three channels, because Ch1 stands for wheel A and Ch3 follows
    // from it.
    link::photo_status.startApertures = {apertureFields[kApertureCh1].index,
                                         apertureFields[kApertureCh2].index};
}

char letterOf(const Text& name) {
    // An empty name yields a space, so that a stored count still has a printable letter.
    return name.c_str()[0] != '\0' ? name.c_str()[0] : ' ';
}

char FilterABR(link::DataWord word) {
    // A stored word can carry a filter number beyond the wheel. The test keeps it from indexing
    // past the end of fname.
    return link::filterOf(word) < kWheelPositions ? fname[link::filterOf(word)] : '?';
}

}  // namespace photometer::common
