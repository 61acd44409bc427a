#include <cstdio>

#include "engine/Core/Context.h"

int main() {
    engine::Context context;
    std::puts("checkpoint");
    return 0;
}
