// pelmo_author: paints a terrain file by an auto-painter file's rules, or clears what one rule or
// one splat layer holds. The terrain file is replaced whole, atomically, and only when the
// operation ran; any bad input ends with one message and status 2.
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <filesystem>
#include <charconv>
#include <cmath>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "AuthorScene.h"
#include "UnknownFields.h"
#include "engine/Core/Context.h"
#include "engine/Core/Log.h"
#include "engine/Platform/AtomicFile.h"

namespace {

constexpr const char* Usage =
    "usage: pelmo_author paint TERRAIN.json PAINTER.json [--rect X Y W H]\n"
    "       pelmo_author clear-layer TERRAIN.json PAINTER.json INDEX\n"
    "       pelmo_author clear-splat-foliage TERRAIN.json PAINTER.json SLOT\n"
    "       pelmo_author --help\n"
    "paint: fills the details, trees and foliage masks of the terrain by the painter's rules over a\n"
    "  normalized rectangle (default 0 0 1 1). clear-layer: removes what rule INDEX painted.\n"
    "clear-splat-foliage: removes details and trees wherever slot SLOT's layer lies.\n"
    "The terrain file is rewritten in place; on any error it is left untouched (status 2).\n"
    "It takes maps up to 1024 x 1024 (heights up to 1025 x 1025) and files up to 128 MiB.\n";

// Not derived from std::exception, so main needs a catch clause of its own for it. The message
// leaves out the program name, which main puts in front.
struct Failure {
    std::string message;
};

// Above a terrain of the largest maps the tool takes (1024 x 1024 with eight splat layers is about
// 80 MB); a larger file is refused unread, which also bounds what reading one may take.
constexpr std::uintmax_t MaxFileBytes = std::uintmax_t{128} << 20;

std::string ReadFile(const std::string& path) {
    std::error_code error;
    if (const auto bytes = std::filesystem::file_size(path, error); !error && bytes > MaxFileBytes)
        throw Failure{path + ": " + std::to_string(bytes) + " bytes, more than the " + std::to_string(MaxFileBytes >> 20) +
                      " MiB this tool reads"};
    std::ifstream in(path, std::ios::binary);
    if (!in) throw Failure{path + ": cannot open"};
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad()) throw Failure{path + ": cannot read"};
    return text.str();
}

// Every field is read that can be; any problem fails the whole file, so nothing is written from
// a half-read terrain.
template <class T>
T ReadRecord(const std::string& path) {
    T record;
    engine::JsonProblems problems;
    std::string error;
    const std::string text = ReadFile(path);
    if (!engine::DeserializeLenient(text, record, problems, &error)) throw Failure{path + ": " + error};
    if (!problems.empty()) {
        std::string lines;
        for (const auto& p : problems) lines += (lines.empty() ? "" : "\n") + path + ": " + p.path + ": " + p.message;
        throw Failure{lines};
    }
    // The file is written back from the record: a field it does not hold would be lost.
    if (std::string unknown = UnknownFields::First(engine::ParseJson(text), engine::ToJson(record)); !unknown.empty())
        throw Failure{path + ": " + unknown + ": unknown field (misspelt?); the file is left as it is"};
    if (std::string wrong = record.Check(); !wrong.empty()) throw Failure{path + ": " + wrong};
    return record;
}

// The file the terrain path names: a link stays a link and the file it points at is replaced.
// A read-only file is refused, although the folder would let a rename replace it.
std::string WritableTarget(const std::string& path) {
    std::error_code error;
    const std::filesystem::path target = std::filesystem::canonical(path, error);
    if (error) throw Failure{path + ": cannot open: " + error.message()};
    struct stat info {};
    if (::stat(target.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) throw Failure{path + ": not a file"};
    if ((info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0 || ::access(target.c_str(), W_OK) != 0)
        throw Failure{path + ": the file is read-only; it is not replaced"};
    return target.string();
}

// The whole text has to be consumed: "12x" stops at the x and fails, as do an empty text, a
// leading plus and a value too big for int. "-3" passes, so the index range is not judged here.
int ParseInt(const std::string& text, const char* what) {
    int value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size()) throw Failure{std::string(what) + ": not a whole number: " + text};
    return value;
}

// from_chars also accepts "inf" and "nan", which is why the value must be finite as well. Whether
// it lies within 0..1 is not tested here.
float ParseFloat(const std::string& text) {
    float value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) throw Failure{"--rect: not a number: " + text};
    return value;
}

int Run(const std::vector<std::string>& args) {
    if (args.size() == 1 && (args[0] == "--help" || args[0] == "-h")) {
        std::cout << Usage;
        return 0;
    }
    if (args.size() < 3) throw Failure{"expected an operation, a terrain file and a painter file (see --help)"};
    const std::string& op = args[0];
    const std::string& terrainPath = args[1];
    Korvane::Pelmo::PatchRect rect{0, 0, 1, 1};
    int index = 0;
    if (op == "paint") {
        if (args.size() != 3 && !(args.size() == 8 && args[3] == "--rect")) throw Failure{"paint: expected [--rect X Y W H] after the files"};
        if (args.size() == 8) rect = {ParseFloat(args[4]), ParseFloat(args[5]), ParseFloat(args[6]), ParseFloat(args[7])};
    } else if (op == "clear-layer" || op == "clear-splat-foliage") {
        if (args.size() != 4) throw Failure{op + ": expected " + (op == "clear-layer" ? "INDEX" : "SLOT") + " after the files"};
        index = ParseInt(args[3], op == "clear-layer" ? "INDEX" : "SLOT");
    } else {
        throw Failure{"unknown operation: " + op + " (see --help)"};
    }
    const std::string target = WritableTarget(terrainPath);
    TerrainFile terrain = ReadRecord<TerrainFile>(terrainPath);
    const PainterFile painter = ReadRecord<PainterFile>(args[2]);
    if (terrain.alphamapResolution % painter.splatMapUpdateDivider != 0)
        throw Failure{args[2] + ": splatMapUpdateDivider " + std::to_string(painter.splatMapUpdateDivider) +
                      " does not divide the terrain's splat map side " + std::to_string(terrain.alphamapResolution)};

    engine::Context context;
    AuthorScene scene(terrain, painter);
    const std::string error = op == "paint" ? scene.Paint(rect) : op == "clear-layer" ? scene.ClearLayer(index) : scene.ClearSplatFoliage(index);
    if (!error.empty()) throw Failure{op + ": " + error};
    scene.WriteBack(terrain);
    std::string cause;
    if (!engine::AtomicFile::Write(target, engine::Serialize(terrain, 1) + "\n", &cause)) throw Failure{terrainPath + ": cannot write: " + cause};
    std::cout << "pelmo_author: " << op << " done: " << terrainPath << "\n";
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    // --- Arguments, files and the operation; one message and status 2 on any failure ---
    try {
        // argv + 1 skips the program name, so args[0] is the operation.
        return Run(std::vector<std::string>(argv + 1, argv + argc));
    } catch (const Failure& f) {
        std::cerr << "pelmo_author: " << f.message << "\n";
    } catch (const std::exception& e) {
        std::cerr << "pelmo_author: " << e.what() << "\n";
    }
    // Reached only from the catch clauses, since a successful Run returns its own status.
    return 2;
}
