/*
 * Copies fonts and licences from installed packages and builds an atlas of small country flags.
 * Files are read and written by way of the Job, so the installed paths become recorded inputs. For
 * flags, the paths are gathered first, the pictures are loaded and shrunk in parallel, and the
 * atlas is written from the results.
 */
#include "tools/bake/Packages.h"

#include "engine/data/Words.h"
#include "tools/bake/Atlas.h"
#include "tools/bake/Parallel.h"

namespace bake {
namespace {

struct PackagedFile {
    const char* output;
    const char* installed;
};

// The bytes are copied as they are, so slab.ttf holds what the .otf file does.
constexpr PackagedFile kFontFiles[] = {
    {"Fonts/slab.ttf", "/usr/share/fonts/opentype/roboto/slab/RobotoSlab-Bold.otf"},
    {"Fonts/sans.ttf", "/usr/share/fonts/truetype/noto/NotoSans-Regular.ttf"},
    {"Fonts/sans_bold.ttf", "/usr/share/fonts/truetype/noto/NotoSans-Bold.ttf"},
    {"Fonts/arabic.ttf", "/usr/share/fonts/truetype/noto/NotoSansArabic-Regular.ttf"},
    {"Fonts/arabic_bold.ttf", "/usr/share/fonts/truetype/noto/NotoSansArabic-Bold.ttf"},
    {"Licenses/RobotoSlab.txt", "/usr/share/doc/fonts-roboto-slab/copyright"},
    {"Licenses/Apache-2.0.txt", "/usr/share/common-licenses/Apache-2.0"},
    {"Licenses/Noto.txt", "/usr/share/doc/fonts-noto-core/copyright"},
};

constexpr PackagedFile kFlagLicense = {"Licenses/Flags.txt", "/usr/share/doc/iso-flags-png-320x240/copyright"};
constexpr const char* kFlagFolder = "/usr/share/iso-flags-png-320x240";
constexpr int kFlagWidth = 64;
constexpr int kFlagHeight = 48;
constexpr size_t kCountryCodeLength = 2;

void Copy(Job& job, const PackagedFile& file) {
    job.Write(file.output, job.Read(file.installed));
}

}  // namespace

void BakeFonts(Job& job) {
    for (const PackagedFile& file : kFontFiles) Copy(job, file);
}

void BakeFlags(Job& job) {
    std::vector<fs::path> files;
    for (const fs::path name : ListFiles(kFlagFolder)) {
        // Use changes the job's record, which belongs to one thread, so it is called here and not
        // in the parallel part.
        if (name.stem().string().size() == kCountryCodeLength) files.push_back(job.Use(kFlagFolder / name));
    }
    // Sized in advance, so that each task fills its own slot without a lock and the sorted order
    // is kept.
    std::vector<Sprite> flags(files.size());
    ParallelFor(files.size(), [&](size_t index) {
        Image image = LoadPng(files[index]).ShrunkTo(kFlagWidth, kFlagHeight);
        flags[index] = {
            engine::LowerCase(files[index].stem().string()), {kFlagWidth, kFlagHeight}, {}, std::move(image)};
    });
    WriteAtlas(job, job.Source(), std::move(flags));
    Copy(job, kFlagLicense);
}

}  // namespace bake
