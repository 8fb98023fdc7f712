/*
 * Parses a glTF file and reads its arrays through one path. The public readers go through
 * ReadNumbers, which checks the accessor, has ReadView fetch plain doubles from a buffer and lays
 * sparse replacements over them. The readers then group the doubles into vectors, matrices,
 * scalars or indices, and the ones for points and matrices mirror X. Indices from the file pass
 * through GltfAt before they select a list element.
 */
#include "platform/resources/gltf/GltfDocument.h"

#include <algorithm>

namespace OstrelKethra::Platform {
namespace {

// Matters most for accessors without a buffer view, whose zeros are allocated from the count
// alone, with no bytes in the file to back it.
constexpr std::size_t MostElements = 1 << 24;
constexpr std::size_t MatrixNumbers = 16;

// Stands in for the parser's own picture decoder and copies the encoded bytes into the image.
// `context` is the model being parsed, as the constructor passes it.
bool KeepImageUndecoded(tinygltf::Image* image, int, std::string*, std::string*, int, int, const unsigned char* bytes,
                        int size, void* context) {
    // The parser does not check that an embedded picture lies inside its buffer.
    if (image->bufferView >= 0) {
        const auto& model = *static_cast<const tinygltf::Model*>(context);
        const tinygltf::BufferView& view = GltfAt(model.bufferViews, image->bufferView);
        ByteReader buffer(GltfAt(model.buffers, view.buffer).data);
        // Skipping the offset and then the length checks each against the bytes left, so the two
        // are never added and cannot overflow.
        buffer.GetBytes(view.byteOffset);
        buffer.GetBytes(view.byteLength);
    }
    image->image.assign(bytes, bytes + size);
    return true;
}

template <typename Integer>
double ToNumber(Integer value, bool normalized) {
    const auto number = static_cast<double>(value);
    // Normalized signed types have one value too many below zero: -128 / 127 is about -1.008 and
    // is raised to -1. Unsigned types run from 0 to 1, with 255 / 255 = 1.
    return normalized ? std::max(number / std::numeric_limits<Integer>::max(), -1.0) : number;
}

double ReadComponent(ByteReader& reader, int type, bool normalized) {
    switch (type) {
        case TINYGLTF_COMPONENT_TYPE_BYTE: return ToNumber(reader.GetI8(), normalized);
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE: return ToNumber(reader.GetU8(), normalized);
        case TINYGLTF_COMPONENT_TYPE_SHORT: return ToNumber(reader.GetI16(), normalized);
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: return ToNumber(reader.GetU16(), normalized);
        // A double holds every 32-bit unsigned integer exactly, so indices survive the trip
        // through the list of doubles.
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT: return reader.GetU32();
        case TINYGLTF_COMPONENT_TYPE_FLOAT: return reader.GetFiniteF32();
        default: throw MalformedData("unknown component type");
    }
}

std::size_t ComponentsOf(int type) {
    const int components = tinygltf::GetNumComponentsInType(static_cast<std::uint32_t>(type));
    // The library answers an unknown type with a negative number, which would turn into a huge
    // size in the cast below.
    if (components < 1) throw MalformedData("unknown element type");
    return static_cast<std::size_t>(components);
}

}  // namespace

// Takes the numbers column by column, as glTF stores them, and throws unless there are 16.
Matrix4 GltfMatrix(std::span<const double> numbers) {
    if (numbers.size() != MatrixNumbers) throw MalformedData("a matrix needs 16 numbers");
    Matrix4 matrix;
    for (std::size_t column = 0; column < 4; ++column)
        matrix.Columns[column] = GltfVector(numbers.subspan(column * 4), {});
    const Matrix4 flip = Matrix4::Scale(FromGltfSpace(Vector3::One));
    // Mirrors on both sides, so the result takes mirrored points to mirrored points. A translation
    // of (5, 2, 3) becomes (-5, 2, 3), and a scale along X keeps its sign because it is negated
    // twice.
    return flip * matrix * flip;
}

Vector4 GltfVector(std::span<const double> numbers, Vector4 fallback) {
    // Numbers past the fourth are ignored. With a fallback of (1, 1, 1, 1), the list 0.5, 0.25, 0
    // gives (0.5, 0.25, 0, 1).
    for (std::size_t i = 0; i < std::min<std::size_t>(numbers.size(), 4); ++i)
        fallback[static_cast<int>(i)] = static_cast<float>(numbers[i]);
    return fallback;
}

GltfDocument::GltfDocument(std::span<const std::uint8_t> file, const std::string& folder) {
    const std::string_view text(reinterpret_cast<const char*>(file.data()), file.size());
    const auto size = static_cast<unsigned>(file.size());
    tinygltf::TinyGLTF parser;
    // Must be set before parsing, and must be given the same model that the parser fills, since
    // the callback looks up buffer views in it.
    parser.SetImageLoader(KeepImageUndecoded, &_model);
    std::string errors;
    std::string warnings;
    // Binary files begin with the characters "glTF"; anything else is parsed as JSON. `folder` is
    // where the parser looks for files that the document refers to.
    const bool parsed = text.starts_with("glTF")
                            ? parser.LoadBinaryFromMemory(&_model, &errors, &warnings, file.data(), size, folder)
                            : parser.LoadASCIIFromString(&_model, &errors, &warnings, text.data(), size, folder);
    // Keeps the first line of the parser's errors, or the whole text when it has no line break.
    if (!parsed) throw MalformedData(errors.substr(0, errors.find('\n')));
    // A file may use optional extensions, but any that it declares as required makes it unreadable
    // here.
    if (!_model.extensionsRequired.empty())
        throw MalformedData("needs the extension " + _model.extensionsRequired.front());
}

std::vector<double> GltfDocument::ReadView(int viewIndex, std::size_t offset, std::size_t count,
                                           const Layout& layout) const {
    const tinygltf::BufferView& view = GltfAt(_model.bufferViews, viewIndex);
    ByteReader buffer(GltfAt(_model.buffers, view.buffer).data);
    buffer.GetBytes(view.byteOffset);
    // The second reader covers just the view's bytes, so an element cannot run on into a
    // neighbouring view.
    ByteReader reader(buffer.GetBytes(view.byteLength));
    reader.GetBytes(offset);

    std::vector<double> numbers;
    for (std::size_t element = 0; element < count; ++element) {
        const std::size_t bytesBefore = reader.BytesLeft();
        for (std::size_t i = 0; i < layout.Components; ++i)
            numbers.push_back(ReadComponent(reader, layout.ComponentType, layout.Normalized));
        // Measures the element by what was consumed. A position of three floats takes 12 bytes, so
        // a stride of 32 skips 20 more. A stride of 0 means tightly packed.
        const std::size_t elementSize = bytesBefore - reader.BytesLeft();
        // The last element is not followed by a skip, because a view may end right after its data.
        if (element + 1 < count && view.byteStride > elementSize) reader.GetBytes(view.byteStride - elementSize);
    }
    return numbers;
}

// Overwrites chosen elements of `numbers`, which must already hold the accessor's full count of
// elements.
void GltfDocument::ApplySparseValues(const tinygltf::Accessor& accessor, const Layout& layout,
                                     std::vector<double>& numbers) const {
    const auto& [indices, values] = std::tie(accessor.sparse.indices, accessor.sparse.values);
    const auto count = static_cast<std::size_t>(accessor.sparse.count);
    // The indices are read as single plain numbers, whatever the layout of the values.
    const std::vector<double> elements =
        ReadView(indices.bufferView, static_cast<std::size_t>(indices.byteOffset), count, {indices.componentType});
    const std::vector<double> replacements =
        ReadView(values.bufferView, static_cast<std::size_t>(values.byteOffset), count, layout);
    for (std::size_t i = 0; i < count; ++i) {
        // Checked before the copy, which would otherwise write outside `numbers`.
        if (elements[i] < 0.0 || elements[i] >= static_cast<double>(accessor.count))
            throw MalformedData("a sparse index is out of range");
        // Offsets count numbers, not elements: for three components, sparse index 4 overwrites
        // numbers 12 to 14.
        std::copy_n(&replacements[i * layout.Components], layout.Components,
                    &numbers[static_cast<std::size_t>(elements[i]) * layout.Components]);
    }
}

std::vector<double> GltfDocument::ReadNumbers(int accessorIndex, int expectedType) const {
    const tinygltf::Accessor& accessor = GltfAt(_model.accessors, accessorIndex);
    if (accessor.type != expectedType) throw MalformedData("an array holds the wrong kind of element");
    if (accessor.count > MostElements) throw MalformedData("an array is too long");
    const Layout layout{accessor.componentType, ComponentsOf(accessor.type), accessor.normalized};
    // Without a buffer view the array starts as zeros, which the sparse values may then replace in
    // part.
    std::vector<double> numbers = accessor.bufferView >= 0
                                      ? ReadView(accessor.bufferView, accessor.byteOffset, accessor.count, layout)
                                      : std::vector<double>(accessor.count * layout.Components);
    if (accessor.sparse.isSparse) ApplySparseValues(accessor, layout, numbers);
    return numbers;
}

std::vector<Vector4> GltfDocument::ReadVectors(int accessor, Vector4 fallback) const {
    // Passes the accessor's own type as the expected one, so vectors of any width are accepted.
    const int type = GltfAt(_model.accessors, accessor).type;
    const std::size_t components = ComponentsOf(type);
    const std::vector<double> numbers = ReadNumbers(accessor, type);
    std::vector<Vector4> vectors;
    // ReadNumbers returns whole elements, so each step finds a full group: 6 numbers of a
    // three-component type make 2 vectors.
    for (std::size_t i = 0; i < numbers.size(); i += components)
        vectors.push_back(GltfVector(std::span(numbers).subspan(i, components), fallback));
    return vectors;
}

std::vector<float> GltfDocument::ReadScalars(int accessor) const {
    const std::vector<double> numbers = ReadNumbers(accessor, TINYGLTF_TYPE_SCALAR);
    return {numbers.begin(), numbers.end()};
}

std::vector<int> GltfDocument::ReadIndices(int accessor) const {
    std::vector<int> indices;
    for (const double number : ReadNumbers(accessor, TINYGLTF_TYPE_SCALAR)) indices.push_back(ToInt(number));
    return indices;
}

std::vector<Vector3> GltfDocument::ReadPoints(int accessor) const {
    std::vector<Vector3> points;
    for (const Vector4& vector : ReadVectors(accessor)) points.push_back(FromGltfSpace(vector.XYZ()));
    return points;
}

// Each group of 16 numbers is mirrored by GltfMatrix, so the matrices fit the points from
// ReadPoints.
std::vector<Matrix4> GltfDocument::ReadMatrices(int accessor) const {
    const std::vector<double> numbers = ReadNumbers(accessor, TINYGLTF_TYPE_MAT4);
    std::vector<Matrix4> matrices;
    for (std::size_t i = 0; i < numbers.size(); i += MatrixNumbers)
        matrices.push_back(GltfMatrix(std::span(numbers).subspan(i, MatrixNumbers)));
    return matrices;
}

}  // namespace OstrelKethra::Platform
