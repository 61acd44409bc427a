// In the window, what the player compares is really drawn: the passport photo shows a face on
// its backdrop, and the vehicle's plate carries dark lettering, both found in screenshots.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>

#include "engine/Image/Bitmap.h"
#include "support/ProgramRun.h"
#include "support/VirtualDisplay.h"

namespace fs = std::filesystem;

namespace {

struct Pixel {
    int r, g, b;
};

Pixel At(const engine::Bitmap& image, int x, int y) {
    const size_t i = (static_cast<size_t>(y) * static_cast<size_t>(image.width) + static_cast<size_t>(x)) * 4;
    return {image.rgba[i], image.rgba[i + 1], image.rgba[i + 2]};
}

int Luminance(Pixel p) { return (p.r * 3 + p.g * 6 + p.b) / 10; }

// The portrait's backdrop colour, as the portrait camera clears it (the driver templates).
bool Backdrop(Pixel p) { return std::abs(p.r - 158) < 8 && std::abs(p.g - 189) < 8 && std::abs(p.b - 224) < 8; }

// A pixel inside a patch of backdrop, not a stray edge pixel of the same colour elsewhere.
bool InBackdrop(const engine::Bitmap& image, int x, int y) {
    return x + 1 < image.width && y + 1 < image.height && Backdrop(At(image, x, y)) && Backdrop(At(image, x + 1, y)) &&
           Backdrop(At(image, x, y + 1)) && Backdrop(At(image, x + 1, y + 1));
}

struct PhotoStats {
    int backdrop = 0;  // pixels in backdrop patches
    int width = 0, height = 0;
    double subject = 0;  // share of the photo that is not backdrop
    size_t colours = 0;  // distinct colours, coarsely binned
};

PhotoStats Photo(const engine::Bitmap& image) {
    PhotoStats stats;
    int left = image.width, right = -1, top = image.height, bottom = -1;
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x)
            if (InBackdrop(image, x, y)) {
                ++stats.backdrop;
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    if (right < left) return stats;
    stats.width = right - left + 1;
    stats.height = bottom - top + 1;
    int other = 0;
    std::set<int> bins;
    for (int y = top; y <= bottom; ++y)
        for (int x = left; x <= right; ++x) {
            const Pixel p = At(image, x, y);
            if (Backdrop(p)) continue;
            ++other;
            bins.insert((p.r / 32) * 64 + (p.g / 32) * 8 + p.b / 32);
        }
    stats.subject = static_cast<double>(other) / (stats.width * stats.height);
    stats.colours = bins.size();
    return stats;
}

// Lettering: on one pixel row, at least five short dark strokes on a light ground within a
// stretch of 60 pixels that is mostly light (dark ink on a plate, not light text on a dark bar).
bool HasDarkLettering(const engine::Bitmap& image) {
    for (int y = 0; y < image.height; ++y) {
        for (int start = 0; start + 60 <= image.width; start += 10) {
            int strokes = 0, light = 0, run = 0;
            bool inStroke = false;
            for (int x = start; x < start + 60; ++x) {
                const int l = Luminance(At(image, x, y));
                if (l > 120) ++light;
                const bool dark = l < 70;
                if (dark) ++run;
                if (!dark && inStroke && run <= 8) ++strokes;
                if (!dark) run = 0;
                inStroke = dark;
            }
            if (strokes >= 5 && light > 30) return true;
        }
    }
    return false;
}

class PlateAndPhotoWindow : public ProgramRun {
protected:
    void SetUp() override {
        ProgramRun::SetUp();
        std::string error = display.Start();
        ASSERT_TRUE(error.empty()) << error;
    }
    void TearDown() override {
        display.Stop();
        ProgramRun::TearDown();
    }
    static constexpr const char* Fixed = "--seed 5 --time 2026-06-01T10:00:00Z";
    testsupport::VirtualDisplay display;
};

}  // namespace

TEST_F(PlateAndPhotoWindow, ThePhotoShowsAFaceAndThePlateShowsItsNumber) {
    // Headless and quick: the first vehicle arrives and drives to the inspection point.
    std::string output;
    ASSERT_EQ(RunScript("wait 2400\nclick OpenGateButton\nwait 600\nquit\n", output, Fixed), 0) << output;

    // In the window the saved vehicle stands at the inspection point again.
    const fs::path script = Write("window.txt",
                                  "wait 60\n"
                                  "click StartInspectionButton\n"
                                  "wait 30\n"
                                  "screenshot " + D("documents.png") + "\n"
                                  "click VehicleTabButton\n"
                                  "wait 60\n"
                                  "screenshot " + D("outside0.png") + "\n"
                                  "click NextCameraButton\n"
                                  "wait 60\n"
                                  "screenshot " + D("outside1.png") + "\n"
                                  "click NextCameraButton\n"
                                  "wait 60\n"
                                  "screenshot " + D("outside2.png") + "\n"
                                  "quit\n");
    // The window run inherits the display and the software renderer from this process.
    const char* outer = std::getenv("DISPLAY");
    const std::string previous = outer ? outer : "";
    ::setenv("DISPLAY", display.Name().c_str(), 1);
    ::setenv("LIBGL_ALWAYS_SOFTWARE", "1", 1);
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    const RunResult run = Run(std::string(Fixed) + " " + DataDir() + " --script " + Quoted(script));
    if (outer) ::setenv("DISPLAY", previous.c_str(), 1);
    else ::unsetenv("DISPLAY");
    ASSERT_EQ(run.status, 0) << run.output;

    engine::Bitmap documents;
    ASSERT_TRUE(engine::ReadPng(D("documents.png"), documents)) << run.output;
    const PhotoStats photo = Photo(documents);
    EXPECT_GT(photo.backdrop, 1500) << "no portrait backdrop on the documents screen";
    EXPECT_GT(photo.width, 60);
    EXPECT_GT(photo.height, 80);
    EXPECT_GT(photo.subject, 0.3) << "the portrait is an empty backdrop";
    EXPECT_GE(photo.colours, 4u) << "the portrait is a flat box, not a face";

    bool lettering = false;
    for (const char* shot : {"outside0.png", "outside1.png", "outside2.png"}) {
        engine::Bitmap image;
        ASSERT_TRUE(engine::ReadPng(D(shot), image)) << run.output;
        lettering = lettering || HasDarkLettering(image);
    }
    EXPECT_TRUE(lettering) << "no outside camera shows the plate's number";
}
