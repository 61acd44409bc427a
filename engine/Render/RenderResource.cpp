#include "engine/Render/RenderResource.h"

#include "engine/Core/Context.h"

namespace engine {
namespace {

struct RenderResourceIds {
    uint32_t next = 1;
};

uint32_t NextId() { return Context::Current().Get<RenderResourceIds>().next++; }

}  // namespace

RenderResource::RenderResource() : id(NextId()) {}

RenderResource::RenderResource(const RenderResource&) : id(NextId()) {}

RenderResource& RenderResource::operator=(const RenderResource&) {
    Touch();  // keeps its own id; the content changed
    return *this;
}

}  // namespace engine
