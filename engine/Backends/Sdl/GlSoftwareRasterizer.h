#pragma once
// Whether the current GL context runs on one of Mesa's CPU rasterizers, where every shaded pixel
// and every multisample is dear.
namespace engine {

bool GlSoftwareRasterizer();  // needs a current context

}  // namespace engine
