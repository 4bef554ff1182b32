#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The folder that a test works in. These go past the host layer, and so never fail by design.
namespace photometer::test {

// A fresh copy of starter/, which is the working folder for as long as this lives.
class ObservingFolder {
public:
    ObservingFolder();
    ObservingFolder(const ObservingFolder&) = delete;
    ~ObservingFolder();

    // Makes it a fresh copy again.
    void renew();
    // Leaves it behind to be looked at, and returns its path.
    const std::string& keep();

private:
    std::string path_;
    bool kept_ = false;
};

// Empty for a file that is missing.
std::string contentsOf(const std::string& path);
std::vector<std::string> linesOf(const std::string& path);

void writeFile(const std::string& path, const std::string& contents);
// Lines are counted from 1.
void replaceLine(const std::string& path, int number, const std::string& text);
// Writes `value` over `size` bytes at `at`, the lowest byte first, as the numbers in a BMP file are stored.
void patchNumber(std::string& bytes, std::size_t at, std::int64_t value, int size = 4);
// What an icon might claim after damage: a picture 1,006,633,060 pixels wide and 5 high.
void overstatePicture(const std::string& path);

}  // namespace photometer::test
