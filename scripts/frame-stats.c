/* Preloaded into the game by scripts/frame-compare: counts draw calls and triangles per frame
 * and times frames from swap to swap, then prints the means of the frames after a warm-up: wall
 * time, and the CPU time of the whole process (the rasterizer's threads included), which a
 * shared machine disturbs less.
 *   FRAME_STATS_SKIP   frames left out at the start (default 100)
 *   FRAME_STATS_OUT    file the summary line is appended to (default stderr)
 * The game calls GL through libepoxy's function pointers: the hooks sit in those pointers, and
 * are put back after each call because epoxy rewrites a pointer when it first resolves it. */
#define _GNU_SOURCE
#include <GL/gl.h>
#include <dlfcn.h>
#include <stdio.h>
#include <stdlib.h>
#include <time.h>

typedef void (*DrawElementsFn)(GLenum, GLsizei, GLenum, const void*);
typedef void (*DrawArraysFn)(GLenum, GLint, GLsizei);
typedef void (*DrawInstancedFn)(GLenum, GLsizei, GLenum, const void*, GLsizei);

static DrawElementsFn* elementsSlot;
static DrawArraysFn* arraysSlot;
static DrawElementsFn realElements;
static DrawArraysFn realArrays;
static DrawInstancedFn* instancedSlot;  /* one call drawing a mesh many times */
static DrawInstancedFn realInstanced;
static long long frameDraws, frameTriangles, frames, skip = 100;
static double sumDraws, sumTriangles, sumMs, sumCpuMs, lastSwap, lastCpu;

static double Now(void) {
    struct timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec * 1000.0 + t.tv_nsec / 1e6;
}

static double CpuNow(void) {
    struct timespec t;
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return t.tv_sec * 1000.0 + t.tv_nsec / 1e6;
}

static void Count(GLenum mode, GLsizei count) {
    ++frameDraws;
    if (mode == GL_TRIANGLES) frameTriangles += count / 3;
}

static void HookElements(GLenum mode, GLsizei count, GLenum type, const void* indices);
static void HookArrays(GLenum mode, GLint first, GLsizei count);
static void HookInstanced(GLenum mode, GLsizei count, GLenum type, const void* indices, GLsizei instances);

static void Rehook(void) {
    if (*elementsSlot != HookElements) { realElements = *elementsSlot; *elementsSlot = HookElements; }
    if (*arraysSlot != HookArrays) { realArrays = *arraysSlot; *arraysSlot = HookArrays; }
    if (instancedSlot && *instancedSlot != HookInstanced) { realInstanced = *instancedSlot; *instancedSlot = HookInstanced; }
}

static void HookElements(GLenum mode, GLsizei count, GLenum type, const void* indices) {
    Count(mode, count);
    DrawElementsFn real = realElements;
    *elementsSlot = real;  /* epoxy may rewrite it while resolving */
    real(mode, count, type, indices);
    realElements = *elementsSlot;
    Rehook();
}

static void HookArrays(GLenum mode, GLint first, GLsizei count) {
    Count(mode, count);
    DrawArraysFn real = realArrays;
    *arraysSlot = real;
    real(mode, first, count);
    realArrays = *arraysSlot;
    Rehook();
}

static void HookInstanced(GLenum mode, GLsizei count, GLenum type, const void* indices, GLsizei instances) {
    Count(mode, count);
    if (mode == GL_TRIANGLES) frameTriangles += (long long)(count / 3) * (instances - 1);
    DrawInstancedFn real = realInstanced;
    *instancedSlot = real;
    real(mode, count, type, indices, instances);
    realInstanced = *instancedSlot;
    Rehook();
}

__attribute__((constructor)) static void Start(void) {
    elementsSlot = (DrawElementsFn*)dlsym(RTLD_DEFAULT, "epoxy_glDrawElements");
    arraysSlot = (DrawArraysFn*)dlsym(RTLD_DEFAULT, "epoxy_glDrawArrays");
    instancedSlot = (DrawInstancedFn*)dlsym(RTLD_DEFAULT, "epoxy_glDrawElementsInstanced");
    const char* s = getenv("FRAME_STATS_SKIP");
    if (s) skip = atoll(s);
    if (!elementsSlot || !arraysSlot) {
        fprintf(stderr, "frame-stats: no epoxy draw pointers; nothing counted\n");
        return;
    }
    realElements = *elementsSlot;
    realArrays = *arraysSlot;
    Rehook();
}

void SDL_GL_SwapWindow(void* window) {
    static void (*real)(void*);
    if (!real) real = (void (*)(void*))dlsym(RTLD_NEXT, "SDL_GL_SwapWindow");
    real(window);
    const double now = Now(), cpu = CpuNow();
    if (frames >= skip && lastSwap > 0) {
        sumMs += now - lastSwap;
        sumCpuMs += cpu - lastCpu;
        sumDraws += (double)frameDraws;
        sumTriangles += (double)frameTriangles;
    }
    ++frames;
    lastSwap = now;
    lastCpu = cpu;
    frameDraws = frameTriangles = 0;
}

__attribute__((destructor)) static void Stop(void) {
    const long long counted = frames - skip - 1;
    const char* path = getenv("FRAME_STATS_OUT");
    FILE* out = path ? fopen(path, "a") : NULL;
    if (!out) out = stderr;
    if (counted <= 0) fprintf(out, "frames %lld: too few to measure\n", frames);
    else
        fprintf(out, "frames %lld mean_ms %.2f draw_calls %.1f triangles %.0f cpu_ms %.2f\n", counted, sumMs / counted,
                sumDraws / counted, sumTriangles / counted, sumCpuMs / counted);
    if (out != stderr) fclose(out);
}
