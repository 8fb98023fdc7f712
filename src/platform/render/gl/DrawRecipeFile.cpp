/*
 * Turns a list of draw recipes into text and back. Writer and Reader offer the same two
 * operations, operator% for a single value and List for a run of entries, so one set of Fields
 * templates serves both directions and fixes the order of the values. List calls Fields for each
 * entry, and a recipe's Fields calls List again for its samplers, textures, attributes and
 * attachments. A failed read stays recorded in the stream, so ReadRecipes judges the result once,
 * at the end.
 */
#include "platform/render/gl/DrawRecipeFile.h"

#include <istream>
#include <ostream>
#include <string>
#include <string_view>

namespace OstrelKethra::Platform {
namespace {

// Read back as a single word, so it can hold no whitespace.
constexpr std::string_view Heading = "draw-recipes-1";
// After the last recipe, so that a file cut in its last number, which would read as another number, reads as none.
constexpr std::string_view Ending = "end-of-recipes";
// More than any launch hands over, and longer code than any program's: beyond them the file is taken as damaged.
constexpr std::size_t MostEntries = 100000;
constexpr std::size_t MostCodeBytes = 1 << 22;

// Numbers stand apart by spaces; a text is its length, a colon and its bytes; a list is its length and its entries.
class Writer {
public:
    // Nine significant digits bring any float back as the same value: 0.1f is written as
    // 0.100000001. The precision stays set on the caller's stream.
    explicit Writer(std::ostream& out) : _out(out) { _out.precision(9); }
    // "a b" is written as "3:a b "; with the length known, the spaces and line breaks in a
    // program's code need no escaping.
    Writer& operator%(const std::string& text) {
        _out << text.size() << ':' << text << ' ';
        return *this;
    }
    Writer& operator%(bool flag) {
        _out << (flag ? 1 : 0) << ' ';
        return *this;
    }
    template <typename Number>
    Writer& operator%(Number number) {
        _out << number << ' ';
        return *this;
    }
    template <typename Entries>
    void List(const Entries& entries);

private:
    std::ostream& _out;
};

class Reader {
public:
    explicit Reader(std::istream& in) : _in(in) {}
    Reader& operator%(std::string& text) {
        std::size_t length = 0;
        char colon = 0;
        // The length is checked before the resize, so a damaged one cannot ask for a huge
        // allocation.
        if (!(_in >> length >> colon) || colon != ':' || length > MostCodeBytes) return Fail();
        text.resize(length);
        // Takes the bytes raw, where >> would skip leading spaces. A text cut short sets the
        // failbit, which Good() reports.
        _in.read(text.data(), static_cast<std::streamsize>(length));
        return *this;
    }
    Reader& operator%(bool& flag) {
        int value = 0;
        _in >> value;
        flag = value != 0;
        return *this;
    }
    // Once the stream has failed, further reads do nothing, so a chain of % needs no checks
    // between its fields.
    template <typename Number>
    Reader& operator%(Number& number) {
        _in >> number;
        return *this;
    }
    template <typename Entry>
    void List(std::vector<Entry>& entries);
    // Asks fail() rather than good(), since merely reaching the end of the input while reading a
    // number is no failure.
    bool Good() const { return !_in.fail(); }

private:
    Reader& Fail() {
        _in.setstate(std::ios::failbit);
        return *this;
    }
    std::istream& _in;
};

// Each part of a recipe lists its fields once, for writing and reading alike.
template <typename Stream, typename Image>
requires std::is_same_v<std::remove_const_t<Image>, DrawRecipe::Image>
void Fields(Stream& stream, Image& image) {
    stream % image.Target % image.Format % image.Width % image.Height % image.Depth % image.Levels % image.Samples;
}

// The constraint tells this overload from the other Fields templates; dropping const lets it take
// the const entries of a Writer and the mutable ones of a Reader.
template <typename Stream, typename Sampling>
requires std::is_same_v<std::remove_const_t<Sampling>, DrawRecipe::Sampling>
void Fields(Stream& stream, Sampling& sampling) {
    stream % sampling.MinFilter % sampling.MagFilter % sampling.Wrap[0] % sampling.Wrap[1] % sampling.Wrap[2] %
        sampling.CompareMode % sampling.CompareFunc % sampling.BaseLevel % sampling.MaxLevel % sampling.MinLod %
        sampling.MaxLod % sampling.Swizzle[0] % sampling.Swizzle[1] % sampling.Swizzle[2] % sampling.Swizzle[3] %
        sampling.Anisotropy % sampling.SrgbDecode;
}

template <typename Stream, typename Texture>
requires std::is_same_v<std::remove_const_t<Texture>, DrawRecipe::Texture>
void Fields(Stream& stream, Texture& texture) {
    stream % texture.Unit;
    Fields(stream, texture.Kind);
    Fields(stream, texture.Sampled);
}

template <typename Stream, typename Sampler>
requires std::is_same_v<std::remove_const_t<Sampler>, DrawRecipe::Sampler>
void Fields(Stream& stream, Sampler& sampler) {
    stream % sampler.Name % sampler.Unit;
}

template <typename Stream, typename Attribute>
requires std::is_same_v<std::remove_const_t<Attribute>, DrawRecipe::Attribute>
void Fields(Stream& stream, Attribute& attribute) {
    stream % attribute.Index % attribute.Components % attribute.Type % attribute.Normalized % attribute.Integer %
        attribute.Stride % attribute.Offset % attribute.Divisor;
}

template <typename Stream, typename Attachment>
requires std::is_same_v<std::remove_const_t<Attachment>, DrawRecipe::Attachment>
void Fields(Stream& stream, Attachment& attachment) {
    stream % attachment.Point % attachment.Renderbuffer;
    Fields(stream, attachment.Kind);
    stream % attachment.Level % attachment.Layer % attachment.Face;
}

template <typename Stream, typename Recipe>
requires std::is_same_v<std::remove_const_t<Recipe>, DrawRecipe>
void Fields(Stream& stream, Recipe& recipe) {
    stream % recipe.VertexCode % recipe.FragmentCode;
    stream.List(recipe.Samplers);
    stream % recipe.Cull % recipe.CullFace % recipe.FrontFace % recipe.Blend;
    // No count is written for a fixed array, unlike the lists; auto& gives const elements when
    // writing and assignable ones when reading.
    for (auto& factor : recipe.BlendFactors) stream % factor;
    stream % recipe.DepthTest % recipe.DepthFunc % recipe.DepthWrite % recipe.PolygonOffset % recipe.OffsetFactor %
        recipe.OffsetUnits;
    for (auto& write : recipe.ColorWrite) stream % write;
    stream.List(recipe.Textures);
    stream.List(recipe.Attributes);
    stream.List(recipe.Attachments);
    stream % recipe.DrawBuffer % recipe.Mode % recipe.Count % recipe.IndexType;
}

template <typename Entries>
void Writer::List(const Entries& entries) {
    *this % entries.size();
    for (const auto& entry : entries) Fields(*this, entry);
}

template <typename Entry>
void Reader::List(std::vector<Entry>& entries) {
    std::size_t count = 0;
    // The limit holds for each list by itself, nested ones included, and is checked before
    // anything is allocated.
    if (!(_in >> count) || count > MostEntries) {
        Fail();
        return;
    }
    entries.resize(count);
    for (Entry& entry : entries) {
        // After a failure the remaining entries keep their defaults; ReadRecipes then discards the
        // whole list.
        if (Good()) Fields(*this, entry);
    }
}

}  // namespace

// An empty list gives "draw-recipes-1 0 end-of-recipes" and a line break. Batch::Take also
// compares draws by this text, so two recipes that differ only in a field left out of Fields would
// be taken as one.
void WriteRecipes(std::ostream& out, std::span<const DrawRecipe> recipes) {
    out << Heading << ' ';
    Writer writer(out);
    writer.List(recipes);
    out << Ending << '\n';
}

std::optional<std::vector<DrawRecipe>> ReadRecipes(std::istream& in) {
    std::string heading;
    if (!(in >> heading) || heading != Heading) return std::nullopt;
    Reader reader(in);
    std::vector<DrawRecipe> recipes;
    reader.List(recipes);
    std::string ending;
    // Reading the ending stops before the line break, which get() then takes: a file that lacks
    // just that last byte is refused too.
    if (!reader.Good() || !(in >> ending) || ending != Ending || in.get() != '\n') return std::nullopt;
    return recipes;
}

}  // namespace OstrelKethra::Platform
