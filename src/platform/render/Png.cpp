// Each row is filtered and compressed as soon as it comes, so that besides the file itself only two rows are held: a
// screenshot read back a strip at a time then costs a strip and the file, not a copy of the whole picture.
#include "platform/render/Png.h"

#include <zlib.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <new>
#include <stdexcept>
#include <string_view>
#include <utility>
#include <vector>

#include "base/Files.h"

namespace OstrelKethra::Platform {
namespace {

// The literal holds no zero byte, so the view made from it covers all eight bytes.
constexpr std::string_view Signature = "\x89PNG\r\n\x1a\n";
// Bytes in a pixel, and so how far back the filters look for the left neighbour. AddRow takes
// pixels as they lie in memory, so Color32 must be exactly its four channels in the order red,
// green, blue, alpha.
constexpr int Channels = sizeof(Color32);
constexpr int BitDepth = 8;
constexpr int RgbaColourType = 6;
constexpr int CompressionLevel = 6;
constexpr std::size_t OutputStep = 64 * 1024;

// FilterRow writes these values into the file, where PNG fixes them as 0 to 4, so the order must
// not change.
enum class Filter : unsigned char { None, Sub, Up, Average, Paeth };
constexpr std::array AllFilters{Filter::None, Filter::Sub, Filter::Up, Filter::Average, Filter::Paeth};

void AppendBigEndian(std::string& file, std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) file.push_back(static_cast<char>((value >> shift) & 0xFF));
}

std::uint32_t Crc(std::string_view bytes) {
    return static_cast<std::uint32_t>(
        crc32(crc32(0, nullptr, 0), reinterpret_cast<const Bytef*>(bytes.data()), static_cast<uInt>(bytes.size())));
}

// Starts a chunk whose data follows; Finish writes its length and checksum once the data is in.
class Chunk {
public:
    // The four zero bytes keep room for the length, which is unknown until Finish. The chunk runs
    // to the end of the file, so only one may be open at a time.
    Chunk(std::string& file, std::string_view type) : _file(file), _start(file.size()) {
        AppendBigEndian(_file, 0);
        _file.append(type);
    }

    void Finish() {
        const std::size_t typeAt = _start + 4;
        // The length counts neither the type nor itself. For the header, which starts at 8, the
        // type is at 12 and the file then ends at 29, which gives 29 - 12 - 4 = 13.
        const std::uint32_t length = static_cast<std::uint32_t>(_file.size() - typeAt - 4);
        for (int i = 0; i < 4; ++i) _file[_start + i] = static_cast<char>((length >> (24 - 8 * i)) & 0xFF);
        // The checksum covers the type and the data but not the length. It is worked out before
        // the append, so it never includes itself.
        AppendBigEndian(_file, Crc(std::string_view(_file).substr(typeAt)));
    }

private:
    std::string& _file;
    // An offset rather than a pointer, since the string moves as it grows.
    std::size_t _start;
};

// Picks the neighbour closest to left + up - upLeft. With left 10, up 20 and upLeft 12 the guess
// is 18, the distances are 8, 2 and 6, and up wins. Ties go to left, then up: a decoder repeats
// this choice, so the order is part of the format.
unsigned char Paeth(int left, int up, int upLeft) {
    const int guess = left + up - upLeft;
    const int toLeft = std::abs(guess - left), toUp = std::abs(guess - up), toUpLeft = std::abs(guess - upLeft);
    if (toLeft <= toUp && toLeft <= toUpLeft) return static_cast<unsigned char>(left);
    return static_cast<unsigned char>(toUp <= toUpLeft ? up : upLeft);
}

// One row filtered: the filter's number, then the row's bytes less what the filter predicts.
void FilterRow(Filter filter, const unsigned char* row, const unsigned char* above, int bytes, unsigned char* out) {
    out[0] = static_cast<unsigned char>(filter);
    for (int i = 0; i < bytes; ++i) {
        // Neighbours outside the picture count as zero: the left ones for the first pixel, the
        // upper ones for the first row, where `above` is null.
        const int left = i >= Channels ? row[i - Channels] : 0;
        const int up = above ? above[i] : 0;
        const int upLeft = above && i >= Channels ? above[i - Channels] : 0;
        int predicted = 0;
        switch (filter) {
            case Filter::None: break;
            case Filter::Sub: predicted = left; break;
            case Filter::Up: predicted = up; break;
            case Filter::Average: predicted = (left + up) / 2; break;
            case Filter::Paeth: predicted = Paeth(left, up, upLeft); break;
        }
        // The difference wraps at 256: 5 less a predicted 10 is stored as 251, and a decoder
        // adding 10 gets 5 again.
        out[i + 1] = static_cast<unsigned char>(row[i] - predicted);
    }
}

// The usual choice: the filter whose bytes, read as signed, lie closest to zero.
long Spread(const std::vector<unsigned char>& filtered) {
    long sum = 0;
    // Starts at 1 to leave out the filter's number. A byte of 251 reads as -5 and counts 5, so
    // small differences either way score low.
    for (std::size_t i = 1; i < filtered.size(); ++i) sum += std::abs(static_cast<signed char>(filtered[i]));
    return sum;
}

class Compressor {
public:
    explicit Compressor(std::string& file) : _file(file) {
        if (deflateInit(&_stream, CompressionLevel) != Z_OK) throw std::bad_alloc();
    }
    // zlib's state points back at the stream it was set up with, and two copies would both free
    // it.
    Compressor(const Compressor&) = delete;
    Compressor& operator=(const Compressor&) = delete;
    ~Compressor() { deflateEnd(&_stream); }

    // Compresses one filtered row onto the end of the file. zlib may hold output back between
    // rows, so the data is complete only after the call with `last`, which must come once, at the
    // end.
    void Add(const std::vector<unsigned char>& bytes, bool last) {
        _stream.next_in = const_cast<Bytef*>(bytes.data());
        _stream.avail_in = static_cast<uInt>(bytes.size());
        const int flush = last ? Z_FINISH : Z_NO_FLUSH;
        int result = Z_OK;
        do {
            const std::size_t before = _file.size();
            _file.resize(before + OutputStep);
            // Set afresh in each round, because the resize may have moved the string.
            _stream.next_out = reinterpret_cast<Bytef*>(_file.data() + before);
            _stream.avail_out = static_cast<uInt>(OutputStep);
            result = deflate(&_stream, flush);
            // Cuts off what deflate left unused, so that the file ends at the last compressed byte
            // and the next round or chunk follows directly.
            _file.resize(before + OutputStep - _stream.avail_out);
            // Z_BUF_ERROR is let through: it only says that there was nothing left to do, as when
            // the round before filled its step exactly.
            if (result == Z_STREAM_ERROR) throw std::runtime_error("the picture could not be compressed");
        } while (_stream.avail_out == 0 || (last && result != Z_STREAM_END));
    }

private:
    std::string& _file;
    z_stream _stream{};
};

void AppendHeader(std::string& file, int width, int height) {
    Chunk header(file, "IHDR");
    AppendBigEndian(file, static_cast<std::uint32_t>(width));
    AppendBigEndian(file, static_cast<std::uint32_t>(height));
    // The zeros are the compression, filter and interlace methods. A list keeps them, where a
    // string literal would end at the first.
    file += {static_cast<char>(BitDepth), static_cast<char>(RgbaColourType), 0, 0, 0};
    header.Finish();
}

}  // namespace

// The file so far, with its pixel chunk open, and the row above the next one.
struct PngEncoder::Stream {
    // The order of the members matters: MakeFile checks the size and writes the signature and
    // header before anything else is built, then Data opens its chunk behind them, and Deflate
    // appends to that. Both refer to File, so a Stream must stay where it was made.
    Stream(int width, int height)
        : File(MakeFile(width, height)),
          Width(width),
          RowsLeft(height),
          Above(static_cast<std::size_t>(width) * Channels),
          Best(Above.size() + 1),
          Trial(Best.size()),
          Data(File, "IDAT"),
          Deflate(File) {}

    static std::string MakeFile(int width, int height) {
        if (width < 1 || height < 1) throw std::invalid_argument("a picture needs a pixel");
        std::string file(Signature);
        AppendHeader(file, width, height);
        return file;
    }

    std::string File;
    int Width;
    int RowsLeft;
    bool First = true;
    std::vector<unsigned char> Above;
    std::vector<unsigned char> Best, Trial;
    Chunk Data;
    Compressor Deflate;
};

PngEncoder::PngEncoder(int width, int height) : _stream(std::make_unique<Stream>(width, height)) {}

// Defined here because Stream is complete only in this file, and the unique_ptr needs that to
// delete it.
PngEncoder::~PngEncoder() = default;

void PngEncoder::AddRow(std::span<const Color32> pixels) {
    if (!_stream || std::ssize(pixels) != _stream->Width || _stream->RowsLeft == 0) {
        throw std::invalid_argument("the row does not fit the picture");
    }
    Stream& stream = *_stream;
    const auto* row = reinterpret_cast<const unsigned char*>(pixels.data());
    const int rowBytes = static_cast<int>(stream.Above.size());
    long bestSpread = -1;
    for (const Filter filter : AllFilters) {
        FilterRow(filter, row, stream.First ? nullptr : stream.Above.data(), rowBytes, stream.Trial.data());
        const long spread = Spread(stream.Trial);
        // Strictly less, so that the earlier filter wins a tie; -1 means that none has been tried.
        // The swap keeps the winner without a copy and leaves the loser's buffer for the next
        // trial.
        if (bestSpread < 0 || spread < bestSpread) {
            bestSpread = spread;
            stream.Best.swap(stream.Trial);
        }
    }
    // The row is kept unfiltered, since the filters predict from the original bytes. It must wait
    // until all the trials have read the row above.
    std::copy(row, row + rowBytes, stream.Above.begin());
    stream.First = false;
    stream.Deflate.Add(stream.Best, --stream.RowsLeft == 0);
}

std::string PngEncoder::Finish() {
    if (!_stream || _stream->RowsLeft > 0) throw std::logic_error("the picture is missing rows or was finished");
    // The last AddRow has already ended the compressed stream. This chunk must be closed before
    // the next starts, or its length would take that in too.
    _stream->Data.Finish();
    Chunk(_stream->File, "IEND").Finish();
    std::string file = std::move(_stream->File);
    // Without a stream, a further Finish or AddRow throws.
    _stream.reset();
    return file;
}

// The file starts with the top row, so the rows are walked from the last one.
std::string EncodePng(std::span<const Color32> pixels, int width, int height) {
    // Multiplied in 64 bits, since 65536 x 65536 would overflow an int.
    if (width < 1 || height < 1 || std::ssize(pixels) != std::int64_t{width} * height) {
        throw std::invalid_argument("the pixels do not fit the picture's size");
    }
    PngEncoder encoder(width, height);
    for (int y = height - 1; y >= 0; --y) encoder.AddRow(pixels.subspan(static_cast<std::size_t>(y) * width, width));
    return encoder.Finish();
}

void WritePng(const std::string& path, std::span<const Color32> pixels, int width, int height) {
    // The encoding is done before the file is touched, so pixels that do not fit throw and leave
    // any earlier file as it was.
    WriteFileAtomically(path, EncodePng(pixels, width, height));
}

}  // namespace OstrelKethra::Platform
