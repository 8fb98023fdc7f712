/*
 * Keeps a process-wide library of shader texts and turns them into Shader objects on demand.
 * Register stores a text and its aliases; Find resolves an alias, then returns the remembered
 * shader or parses the file and remembers the outcome. One mutex guards the library. Each Shader
 * then compiles its programs lazily, one for each distinct set of keywords that matters to it.
 */
#include "platform/render/Shader.h"

#include <algorithm>
#include <map>
#include <mutex>
#include <stdexcept>

#include "base/Fnv.h"
#include "base/Log.h"
#include "platform/render/ShaderSource.h"
#include "platform/render/gl/ShaderProgram.h"

namespace OstrelKethra::Platform {
namespace {

constexpr std::string_view Extension = ".glsl";
constexpr std::string_view AliasPragma = "#pragma alias ";
constexpr std::string_view ShaderPrefix = "Ostrel";  // Files named otherwise are only included.

struct Library {
    // Recursive because All holds it while calling Find, which locks it again.
    std::recursive_mutex Mutex;
    std::map<std::string, std::string, std::less<>> Files;
    std::map<std::string, std::string, std::less<>> Aliases;
    std::map<std::string, ShaderPtr, std::less<>> Shaders;
};

Library& TheLibrary() {
    static Library library;
    return library;
}

std::string_view Stem(std::string_view fileName) {
    return fileName.substr(0, fileName.rfind(Extension));
}

// The view points into the library's own string, so it holds only until that file is registered
// again; Find keeps the mutex locked throughout the parse.
std::optional<std::string_view> ReadShaderFile(std::string_view fileName) {
    const auto found = TheLibrary().Files.find(fileName);
    if (found == TheLibrary().Files.end()) return std::nullopt;
    return found->second;
}

// An unregistered name gives null silently, while a parse error, a missing include among them, is
// logged first.
ShaderPtr Load(std::string_view name) {
    const std::string fileName = fmt::format("{}{}", name, Extension);
    if (!ReadShaderFile(fileName)) return nullptr;
    try {
        return std::make_shared<Shader>(std::string(name), ParseShader(fileName, ReadShaderFile));
    } catch (const std::runtime_error& error) {
        Log::Error("Shader {}: {}", name, error.what());
        return nullptr;
    }
}

}  // namespace

// A null Program records a failed compile.
struct Shader::CompiledVariant {
    KeywordSet Keywords;
    std::unique_ptr<ShaderProgram> Program;
};

void Shader::Register(std::span<const EmbeddedFile> files) {
    for (const EmbeddedFile& file : files) Register(file.Name, file.Text());
}

void Shader::Register(std::string_view fileName, std::string_view text) {
    Library& library = TheLibrary();
    const std::scoped_lock lock(library.Mutex);
    library.Files[std::string(fileName)] = text;
    // Forgets the parsed shader, or the null left by a failed load, so that the next Find parses
    // the new text. Holders of the old ShaderPtr keep the old source.
    library.Shaders.erase(std::string(Stem(fileName)));
    for (auto at = text.find(AliasPragma); at != std::string_view::npos; at = text.find(AliasPragma, at)) {
        at += AliasPragma.size();
        library.Aliases[std::string(text.substr(at, text.find_first_of(" \r\n", at) - at))] = Stem(fileName);
    }
}

ShaderPtr Shader::Find(std::string_view name) {
    Library& library = TheLibrary();
    const std::scoped_lock lock(library.Mutex);
    // Aliases come first, so an alias wins over a file of the same name.
    if (const auto alias = library.Aliases.find(name); alias != library.Aliases.end()) name = alias->second;
    if (const auto known = library.Shaders.find(name); known != library.Shaders.end()) return known->second;
    // Null is stored too, so a missing or malformed shader is not parsed, or logged, again at
    // every call.
    return library.Shaders[std::string(name)] = Load(name);
}

std::vector<ShaderPtr> Shader::All() {
    const std::scoped_lock lock(TheLibrary().Mutex);
    std::vector<ShaderPtr> shaders;
    for (const auto& [fileName, text] : TheLibrary().Files) {
        if (!fileName.starts_with(ShaderPrefix)) continue;
        if (ShaderPtr shader = Find(Stem(fileName))) shaders.push_back(std::move(shader));
    }
    return shaders;
}

Shader::Shader(std::string name, ShaderSource source)
    : _name(std::move(name)), _source(std::make_unique<ShaderSource>(std::move(source))) {}

// Defaulted here, where ShaderSource, CompiledVariant and ShaderProgram are complete, as
// destroying the members requires.
Shader::~Shader() = default;

std::uint64_t Shader::LibraryDigest() {
    Library& library = TheLibrary();
    const std::scoped_lock lock(library.Mutex);
    std::uint64_t digest = Fnv1a64({});
    // The map is sorted by name, so the digest does not depend on the order of registration.
    for (const auto& [name, text] : library.Files) {
        digest = Fnv1a64(BytesOf(name), digest);
        digest = Fnv1a64(BytesOf(text), digest);
    }
    return digest;
}

bool Shader::HasProperty(PropertyId id) const {
    return _source->FindProperty(id) != nullptr;
}

KeywordSet Shader::VariantKeywords(KeywordSet keywords) const {
    // Keywords that neither the shader nor the pipeline knows are dropped, so that materials
    // differing only in those share a variant.
    keywords &= _source->Keywords | PipelineKeywords::All();
    if (keywords & PipelineKeywords::Get().ShadowPass.Bit()) keywords = _source->DepthOnly(keywords);
    return keywords;
}

ShaderProgram* Shader::Variant(KeywordSet keywords) {
    keywords = VariantKeywords(keywords);
    auto variant = std::ranges::find(_variants, keywords, &CompiledVariant::Keywords);
    if (variant == _variants.end()) {
        // A failed compile is inserted as well, so later draws get null without trying again.
        variant = _variants.insert(variant, {keywords, ShaderProgram::Compile(*this, keywords)});
    } else if (variant->Program && variant->Program->IsLost()) {
        // Replacing a lost program destroys the old one, so pointers returned earlier for this
        // variant must not be kept.
        variant->Program = ShaderProgram::Compile(*this, keywords);
    }
    return variant->Program.get();
}

}  // namespace OstrelKethra::Platform
