#include "platform/render/ShaderSource.h"

#include <fmt/format.h>

#include <algorithm>
#include <initializer_list>
#include <locale>
#include <sstream>
#include <stdexcept>

#include "platform/render/Texture.h"

namespace OstrelKethra::Platform {
namespace {

using Words = std::initializer_list<std::string_view>;

// Each list is in the order of the enumeration that it spells.
const Words PropertyTypeWords = {"float", "vector", "color", "hdrcolor", "texture", "cube"};
// The index found here is stored as the state's number, so both orders must change together:
// "SrcAlpha" is at 5, as BlendFactor::SrcAlpha is.
const Words BlendWords = {"Zero",
                          "One",
                          "DstColor",
                          "SrcColor",
                          "OneMinusDstColor",
                          "SrcAlpha",
                          "OneMinusSrcColor",
                          "DstAlpha",
                          "OneMinusDstAlpha",
                          "SrcAlphaSaturate",
                          "OneMinusSrcAlpha"};
const Words CullWords = {"Off", "Front", "Back"};
// "Off" gives 0 and "On" gives 1, so the index doubles as a truth value.
const Words SwitchWords = {"Off", "On"};
const Words DepthTestWords = {"Always", "Less", "LessEqual", "Greater"};
// Matches the order of the `images` array in ReadProperty.
const Words DefaultImageWords = {"white", "black", "normal"};

std::optional<int> IndexIn(const Words& words, std::string_view word) {
    const auto found = std::ranges::find(words, word);
    if (found == words.end()) return std::nullopt;
    return static_cast<int>(found - words.begin());
}

// The words of one line, less any comment.
class Line {
public:
    explicit Line(const std::string& text) : _words(text.substr(0, text.find("//"))) {
        // Keeps "0.5" readable when the global locale uses a decimal comma.
        _words.imbue(std::locale::classic());
    }

    // Empty at the end of the line, which is how the loops over optional words stop.
    std::string WordOrEmpty() {
        std::string word;
        _words >> word;
        return word;
    }

    template <typename T>
    T Next() {
        T value{};
        if (!(_words >> value)) throw std::invalid_argument("a value is missing or malformed");
        return value;
    }

    int OneOf(const Words& words) { return Known(words, Next<std::string>()); }

    // A leading underscore marks a property to be read from the material later: "blend SrcAlpha
    // _DstBlend" fixes the source factor at 5 and leaves the destination to "_DstBlend".
    StateValue State(const Words& words) {
        const auto word = Next<std::string>();
        if (word.starts_with('_')) return {.Property = PropertyId(word)};
        return {.Fixed = Known(words, word)};
    }

private:
    static int Known(const Words& words, const std::string& word) {
        if (const auto index = IndexIn(words, word)) return *index;
        throw std::invalid_argument("unknown word " + word);
    }

    std::istringstream _words;
};

std::string UniformFor(const ShaderProperty& property) {
    const std::string& name = property.Id.Name();
    switch (property.Type) {
        case PropertyType::Float: return fmt::format("uniform float {};\n", name);
        // A texture brings a second uniform: "_MainTex" also declares the vec4 "_MainTex_ST".
        case PropertyType::Texture: return fmt::format("uniform sampler2D {0};\nuniform vec4 {0}_ST;\n", name);
        case PropertyType::Cube: return fmt::format("uniform samplerCube {};\n", name);
        default: return fmt::format("uniform vec4 {};\n", name);
    }
}

class Parser {
public:
    explicit Parser(const ShaderFileReader& read) : _read(read) {}

    ShaderSource Parse(std::string_view fileName) {
        Include(fileName);
        std::string uniforms;
        for (const ShaderProperty& property : _source.Properties) uniforms += UniformFor(property);
        // Waits until all files are read, since any of them may declare a property or replace its
        // default. The body opens with its own #line, so these extra lines do not shift the
        // numbers in compiler messages.
        _source.Code.insert(0, uniforms);
        // Moves the member out, so a Parser serves for one Parse only.
        return std::move(_source);
    }

private:
    // A file that has been included once is left out, so a file for both stages is included outside any #ifdef.
    void Include(std::string_view fileName) {
        if (std::ranges::count(_source.Files, fileName) > 0) return;
        const auto text = _read(fileName);
        if (!text) throw std::runtime_error(fmt::format("no shader file {}", fileName));
        const std::size_t fileNumber = _source.Files.size();
        // Recorded before the lines are read, so that files including each other, or themselves,
        // do not recurse forever. The position in Files is the number that #line gives the
        // compiler.
        _source.Files.emplace_back(fileName);
        _source.Code += fmt::format("#line 1 {}\n", fileNumber);

        std::istringstream lines{std::string(*text)};
        std::string line;
        for (int number = 1; std::getline(lines, line); ++number) {
            try {
                ReadLine(line);
            } catch (const std::invalid_argument& error) {
                // Only std::invalid_argument is caught, so an error already labelled in an
                // included file passes through the outer ones with its own file and line.
                throw std::runtime_error(fmt::format("{}:{}: {}", fileName, number, error.what()));
            }
            // Also after a skipped branch, which may have held an include.
            if (line.starts_with("#include") || line.starts_with("#e")) {
                _source.Code += fmt::format("#line {} {}\n", number + 1, fileNumber);
            }
        }
    }

    void ReadLine(const std::string& text) {
        // Only directives at the very start of a line are handled; indented ones go into the code
        // as they are.
        if (!text.starts_with("#include") && !text.starts_with("#pragma")) {
            _source.Code += text + '\n';
            return;
        }
        Line line(text);
        if (line.WordOrEmpty() == "#pragma") {
            ReadPragma(line);
            _source.Code += '\n';
            return;
        }
        auto name = line.Next<std::string>();
        std::erase(name, '"');
        Include(name);
    }

    // Property types are tried first and state last, where an unknown word throws. "alias" is
    // passed over because Shader::Register has already read it from the text.
    void ReadPragma(Line& line) {
        const auto what = line.Next<std::string>();
        if (const auto type = IndexIn(PropertyTypeWords, what)) {
            ReadProperty(static_cast<PropertyType>(*type), line);
        } else if (what == "keywords") {
            while (const KeywordSet keyword = ReadKeyword(line)) _source.Keywords |= keyword;
        } else if (what == "shadingonly") {
            _source.ShadingOnly.push_back(ReadShadingKeywords(line));
        } else if (what != "alias") {
            ReadState(what, line);
        }
    }

    void ReadState(const std::string& what, Line& line) {
        if (what == "queue") {
            _source.Queue = line.Next<int>();
        } else if (what == "blend") {
            _source.SourceBlend = line.State(BlendWords);
            _source.DestinationBlend = line.State(BlendWords);
        } else if (what == "cull") {
            _source.Cull = line.State(CullWords);
        } else if (what == "depthwrite") {
            _source.DepthWrite = line.State(SwitchWords);
        } else if (what == "depthtest") {
            _source.DepthCompare = line.State(DepthTestWords);
        } else if (what == "offset") {
            _source.OffsetFactor = line.Next<float>();
            _source.OffsetUnits = line.Next<float>();
        } else if (what == "shadows") {
            _source.CastsShadows = line.OneOf(SwitchWords) != 0;
        } else if (what == "plainshadow") {
            _source.PlainShadow = true;
            for (std::string name = line.WordOrEmpty(); !name.empty(); name = line.WordOrEmpty()) {
                _source.ShadowValues.emplace_back(name);
            }
        } else {
            throw std::invalid_argument("unknown pragma " + what);
        }
    }

    static KeywordSet ReadKeyword(Line& line) {
        const std::string name = line.WordOrEmpty();
        // Zero means that no word is left; it ends the "keywords" loop and stands for a property
        // without a keyword.
        return name.empty() ? 0 : Keyword(name).Bit();
    }

    // "KEYWORD..." or "KEYWORD... unless KEYWORD...".
    static ShadingKeywords ReadShadingKeywords(Line& line) {
        ShadingKeywords shading;
        // Points at the set being filled, and "unless" switches it: "A B unless C" puts A and B in
        // Keywords and C in Unless.
        KeywordSet* into = &shading.Keywords;
        for (std::string name = line.WordOrEmpty(); !name.empty(); name = line.WordOrEmpty()) {
            if (name == "unless") {
                into = &shading.Unless;
            } else {
                *into |= Keyword(name).Bit();
            }
        }
        if (!shading.Keywords) throw std::invalid_argument("shadingonly names no keyword");
        return shading;
    }

    // Declaring a property again gives it a new default.
    void ReadProperty(PropertyType type, Line& line) {
        ShaderProperty property{.Id = line.Next<std::string>(), .Type = type};
        if (type == PropertyType::Float) {
            property.Default.X = line.Next<float>();
        } else if (type == PropertyType::Texture) {
            const TexturePtr images[] = {Texture::White(), Texture::Black(), Texture::FlatNormal()};
            property.DefaultImage = images[line.OneOf(DefaultImageWords)];
        } else if (type != PropertyType::Cube) {
            // Braces guarantee evaluation from left to right, so the four numbers are read in the
            // order they are written; ordinary call arguments would not promise that.
            property.Default = {line.Next<float>(), line.Next<float>(), line.Next<float>(), line.Next<float>()};
        }
        property.KeywordWhenSet = ReadKeyword(line);
        _source.Keywords |= property.KeywordWhenSet;
        // Leaves one entry for each name, without which Parse would declare the same uniform
        // twice. The redeclared property moves to the end of the list.
        std::erase_if(_source.Properties, [&](const ShaderProperty& old) { return old.Id == property.Id; });
        _source.Properties.push_back(std::move(property));
    }

    // Held by reference, so the reader must outlive the parser.
    const ShaderFileReader& _read;
    ShaderSource _source;
};

}  // namespace

bool ShaderProperty::TurnsOnIn(const PropertyBlock* values) const {
    const PropertyBlock::Entry* entry = values ? values->Find(Id) : nullptr;
    // Without an entry the keyword stays off, whatever the property's default. An entry with an
    // image is compared with the default image; otherwise only X counts, so 0.5 turns it on and 0
    // does not.
    return entry && (entry->Image ? entry->Image != DefaultImage : entry->Value.X != 0.0f);
}

const ShaderProperty* ShaderSource::FindProperty(PropertyId id) const {
    const auto found = std::ranges::find(Properties, id, &ShaderProperty::Id);
    // Points into Properties, so it is valid only while that list is unchanged.
    return found == Properties.end() ? nullptr : &*found;
}

KeywordSet ShaderSource::DepthOnly(KeywordSet keywords) const {
    KeywordSet dropped = 0;
    for (const ShadingKeywords& shading : ShadingOnly) {
        // Tests the keywords as passed in, not as reduced so far, so the order of the list does
        // not matter. With Keywords 0b010 and Unless 0b100, an input of 0b011 becomes 0b001, while
        // 0b111 stays whole.
        if ((keywords & shading.Unless) == 0) dropped |= shading.Keywords;
    }
    return keywords & ~dropped;
}

ShaderSource ParseShader(std::string_view fileName, const ShaderFileReader& read) {
    return Parser(read).Parse(fileName);
}

}  // namespace OstrelKethra::Platform
