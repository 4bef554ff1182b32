/*
 * Runs the dialog in which the user names a folder and a file, and then saves or loads a data set.
 * The windows, the file listing and the page position are globals that both forms of the dialog
 * share; the forms differ in one button. Editing the folder text rebuilds the listing, picking a
 * row copies its name into the name field, and Save and Load act on those two texts joined by a
 * slash. DispleyMangerR must store the load function before the dialog runs, since the Load button
 * calls it unchecked.
 */
#include "common/browser.h"

#include "common/bag.h"
#include "common/row_list.h"
#include "common/variant.h"
#include "host/console.h"
#include "host/text.h"
#include "kit/dialog.h"
#include "kit/line_editor.h"
#include "kit/messages.h"

namespace photometer::common {
namespace {

using namespace kit;

constexpr std::size_t fmax = 200;  // files listed
constexpr int kRowsPerPage = 10;

int GetDirectory(Window* field);
int PeekUpFileName(Window* field);

Window output_plate13 = plate({20, 60, 380, 280});
Window output_13_1{.hotKey = charKey('i'),
                   .area = {30, 80, 370, 100},
                   .text = variant.dataSets.initialFolder,
                   .callback = GetDirectory};
Window output_13_2{.hotKey = charKey('n'), .area = {30, 120, 220, 140}, .text = "a.pls", .callback = GetText};
Window output_13_3{.hotKey = host::kEnter, .area = {30, 160, 370, 270}, .callback = PeekUpFileName};

// The folder as it was last read. A row on the page is an index into it, counted from `from`.
std::vector<host::FileInfo> fptr;
int from = 0;  // the first file on the page
RowList page{&output_13_3};
void (*loadDataSet)(host::TextReader& file) = nullptr;

// The number of files listed.
int nf() {
    return static_cast<int>(fptr.size());
}

// Every page is full: the last one reaches back into the one before.
void displey_next(int start) {
    // With 23 files the last page starts at 13, so a request for 20 shows files 13 to 22. With
    // fewer than ten the upper bound is negative, and the outer max brings it back to 0.
    from = std::max(0, std::min(start, nf() - kRowsPerPage));
    std::vector<std::string> rows;
    for (const host::FileInfo& file : std::span(fptr).subspan(from, std::min(kRowsPerPage, nf()))) {
        rows.push_back(
            host::format("%-15s%s%7ld", file.name.c_str(), stampText(file.modified).c_str(), file.size));
    }
    DispleyNames(page, std::move(rows));
}

void DispleyDirektoryContext() {
    const std::string folder = output_13_1.text.str();
    fptr = host::listFiles(folder);
    // This only ever shortens the listing: min keeps a smaller one at its own size, so no blank
    // entries are added.
    fptr.resize(std::min(fptr.size(), fmax));
    displey_next(0);
    if (!host::isFolder(folder)) {
        page.ShadowRow = -1;
        Message("Folder doesn't exist");
    } else if (variant.dataSets.highlightsFirstFile) {
        HighlightRow(page, 0);
    }
}

int GetDirectory(Window* field) {
    GetText(field);
    DispleyDirektoryContext();
    return 1;
}

int PeekUpFileName(Window* /*field*/) {
    // The row counts from the top of the page: row 3 of a page that starts at 13 is file 16. With
    // no row highlighted the name stays as it was typed.
    if (const auto row = highlightedRow(page)) text_in_window(fptr[from + *row].name, &output_13_2);
    return 1;
}

int turnPage(Button* button) {
    const Pressed look{*button};
    // The cast keeps the product signed; a step of -1 times an unsigned size would wrap round.
    // From 13 of 23 files a step down gives 23, which rings the bell, while from 3 a step up gives
    // -7, which displey_next raises to 0. When all files fit on one page, a step either way has
    // the size of the whole list and rings too.
    const int start = from + button->value * static_cast<int>(page.rows.size());
    if (std::abs(start) >= nf()) {
        host::bell();
    } else {
        displey_next(start);
        HighlightRow(page, 0);
    }
    return 1;
}

void Highlight(KeyCode code) {
    followFocus(page, code);
}

std::string chosenPath() {
    return output_13_1.text.str() + '/' + output_13_2.text.str();
}

// The folder has to exist before the question about overwriting makes sense, so it is made first.
// Whether that worked is not asked here: saveAs tests the folder again and refuses without one.
bool userAllowsSaving() {
    const std::string folder = output_13_1.text.str();
    if (!host::isFolder(folder)) {
        if (MessageBoX(folder, "Folder doesn't exist,", "create it ?", MSQ3) == kNo) return false;
        host::makeFolder(folder);
    }
    return !host::exists(chosenPath()) ||
           MessageBoX(chosenPath(), "File exists", "choose OK to overwrite ", MSQ10) == kYes;
}

bool saveAs(const std::string& path) {
    // An empty folder text would make the path one in the root folder.
    if (!host::isFolder(output_13_1.text.str()) || host::isWorkingFile(path)) return false;
    return variant.dataSets.save(path);
}

int SaveDatum(Button* button) {
    bool saved = false;
    if (userAllowsSaving()) {
        const Pressed look{*button};
        saved = saveAs(chosenPath());
        if (!saved) Message("ERROR");
    }
    // Declining a question and failing to save both leave goPlate1 set; a finished save alone
    // clears it.
    goPlate1 = !saved;
    return 1;
}

int LaodDatum(Button* button) {
    const Pressed look{*button};
    host::TextReader file(chosenPath());
    if (!file) {
        Message("Folder doesn't exist");
        // Returning ahead of CancelButton keeps the dialog open, so that another name can be
        // tried.
        return 1;
    }
    loadDataSet(file);
    return CancelButton(button);
}

constexpr Button pageButton(KeyCode hotKey, int step, int left, Glyph glyph) {
    return {.hotKey = hotKey,
            .value = step,
            .bevel = 2,
            .area = {left, 150, left + 20, 160},
            .glyph = glyph,
            .callback = turnPage};
}

Button key_13_1 = cancelButton({310, 120, 370, 140});
Button key_13_2{.hotKey = charKey('s'), .area = {240, 120, 300, 140}, .label = "Save", .callback = SaveDatum};
Button key_13_5{.hotKey = charKey('l'), .area = {240, 120, 300, 140}, .label = "Load", .callback = LaodDatum};
Button key_13_3 = pageButton(host::kPageUp, -1, 350, TrianglUp);
Button key_13_4 = pageButton(host::kPageDown, +1, 330, TrianglDown);

Window* const wf[] = {&output_plate13, &output_13_1, &output_13_2, &output_13_3};
// Save and Load lie on the same spot, so a list may hold one of them but not both.
Button* const bf[] = {&key_13_1, &key_13_2, &key_13_3, &key_13_4};
Button* const bfr[] = {&key_13_1, &key_13_5, &key_13_3, &key_13_4};
const Label plate_text13[] = {
    {{30, 70}, "Look in"}, {{30, 110}, "Name"}, {{30, 150}, variant.dataSets.filesLabel}};

void browse(ButtonList buttons) {
    const OpenDialog dialog({wf, buttons, plate_text13});
    dialog.showValues();
    // The folder is read afresh at each opening, so files that have come or gone since the last
    // time are shown rightly.
    DispleyDirektoryContext();
    dialog.run(Highlight);
}

}  // namespace

void DispleyManger() {
    browse(bf);
}

void DispleyMangerR(void (*load)(host::TextReader& file)) {
    loadDataSet = load;
    browse(bfr);
}

// Takes the lines in the order in which SaveDirectory writes them, folder first. Where the block
// ends early, the field keeps the text it had.
void LoadDirectory(host::TextReader& file) {
    for (Window* field : {&output_13_1, &output_13_2}) {
        if (const auto text = file.line()) field->text = *text;
    }
}

void SaveDirectory(std::string& file) {
    file += output_13_1.text.str() + '\n' + output_13_2.text.str() + '\n';
}

}  // namespace photometer::common
