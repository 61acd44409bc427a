#pragma once
// Identity shared by meshes and textures: an id unique within the engine context and a version
// bumped on every change, so a back end can cache GPU copies and upload again only when needed.
#include <cstdint>

namespace engine {

class RenderResource {
public:
    RenderResource();
    RenderResource(const RenderResource& other);  // a copy is a new resource with a new id
    RenderResource& operator=(const RenderResource& other);
    virtual ~RenderResource() = default;

    uint32_t Id() const { return id; }
    uint32_t Version() const { return version; }

protected:
    void Touch() { ++version; }  // call after every change of content

private:
    uint32_t id;
    uint32_t version = 1;
};

}  // namespace engine
