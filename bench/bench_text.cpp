// Text layout speed: a paragraph of rich text wrapped at a panel width, as a UI rebuild does.
#include <benchmark/benchmark.h>

#include "engine/Core/Context.h"
#include "engine/Text/TextLayout.h"

namespace {

void BM_LayoutParagraph(benchmark::State& state) {
    engine::Context context;
    auto font = engine::Font::Load("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf");
    // Without the font the benchmark reports an error instead of a time and leaves before the
    // loop.
    if (!font) {
        state.SkipWithError("DejaVuSans.ttf is missing (fonts-dejavu-core)");
        return;
    }
    engine::TextSettings settings;
    settings.fontSize = 28;
    const char* text =
        "Der Fahrer zeigt seinen <color=#FFCC00>Reisepass</color> und die Frachtpapiere. "
        "<size=36>Ladung:</size> 12 Kisten Äpfel, 3 Fässer Öl, keine Waffen. Prüfen Sie die Daten "
        "sorgfältig, bevor Sie die Schranke öffnen oder das Fahrzeug zurückschicken.";
    // The text uses two sizes, 28 from the settings and 36 from its size tag. Requesting both
    // atlases here keeps the cost of a first request out of the timed loop.
    font->Atlas(28);
    font->Atlas(36);
    for (auto _ : state) {
        auto layout = engine::TextLayout::Layout(*font, text, settings, engine::PixelRect{0, 0, 600, 400});
        // The result is never read otherwise; this keeps the compiler from dropping the work.
        benchmark::DoNotOptimize(layout.glyphs.data());
    }
}
BENCHMARK(BM_LayoutParagraph);

}  // namespace
