#include "pictures/JpegDecoder.h"

#include <QCoreApplication>

#include <algorithm>
#include <csetjmp>
#include <cstdio> // jpeglib.h needs FILE and size_t first
#include <memory>

#include <jpeglib.h>

#include <jerror.h> // needs jpeglib.h first

namespace JpegDecoder {
namespace {
QString tooLarge(QSize own)
{
    //: %1 and %2 are the picture's width and height
    return QCoreApplication::translate("TilePictures", "the picture is too large (%1 × %2 pixels)")
        .arg(own.width())
        .arg(own.height());
}

QString damaged()
{
    return QCoreApplication::translate("TilePictures", "the picture is damaged");
}

struct Errors {
    jpeg_error_mgr manager;
    std::jmp_buf jump;
};

[[noreturn]] void onError(j_common_ptr info)
{
    std::longjmp(reinterpret_cast<Errors*>(info->err)->jump, 1);
}

// Warnings (damaged data the decoder works around) are not printed: the picture shows what could be read.
void onMessage(j_common_ptr, int) {}

// Bytes from the device, a buffer at a time. At its end, or once the picture is no longer wanted, the decoder
// is handed an end marker, so a short or cancelled file ends the decoding instead of failing it.
struct Source {
    jpeg_source_mgr manager;
    QIODevice* device;
    const std::atomic<bool>* cancelled;
    JOCTET buffer[64 * 1024];
};

void initSource(j_decompress_ptr) {}

boolean fillBuffer(j_decompress_ptr info)
{
    auto* source = reinterpret_cast<Source*>(info->src);
    qint64 n = -1;
    if (!(source->cancelled && source->cancelled->load(std::memory_order_relaxed)))
        n = source->device->read(reinterpret_cast<char*>(source->buffer), sizeof source->buffer);
    if (n <= 0) {
        static const JOCTET End[] = {0xFF, JPEG_EOI};
        source->manager.next_input_byte = End;
        source->manager.bytes_in_buffer = sizeof End;
        return TRUE;
    }
    source->manager.next_input_byte = source->buffer;
    source->manager.bytes_in_buffer = size_t(n);
    return TRUE;
}

void skipInput(j_decompress_ptr info, long count)
{
    auto* source = reinterpret_cast<Source*>(info->src);
    while (count > long(source->manager.bytes_in_buffer)) {
        count -= long(source->manager.bytes_in_buffer);
        source->manager.bytes_in_buffer = 0;
        fillBuffer(info);
    }
    if (count > 0) {
        source->manager.next_input_byte += count;
        source->manager.bytes_in_buffer -= size_t(count);
    }
}

void termSource(j_decompress_ptr) {}

// The smallest scale n/8 at which the picture still covers `wanted`.
unsigned int scaleFor(const jpeg_decompress_struct& info, QSize wanted)
{
    for (unsigned int n = 1; n < 8; ++n) {
        const auto covers = [n](JDIMENSION own, int want) { return (qint64(own) * n + 7) / 8 >= want; };
        if (covers(info.image_width, wanted.width()) && covers(info.image_height, wanted.height()))
            return n;
    }
    return 8;
}

// What libjpeg keeps of a progressive (or otherwise multi-scan) picture while it decodes: every coefficient
// of every block, whatever the scale.
qint64 wholeImageBuffers(const jpeg_decompress_struct& info)
{
    qint64 bytes = 0;
    for (int c = 0; c < info.num_components; ++c) {
        const jpeg_component_info& component = info.comp_info[c];
        bytes += qint64(component.width_in_blocks + component.h_samp_factor) *
                 (component.height_in_blocks + component.v_samp_factor) * DCTSIZE2 * qint64(sizeof(JCOEF));
    }
    return bytes;
}

// The rows libjpeg gives as CMYK into true colour; the ink is stored inverted, as every JPEG writer does it.
void cmykToRgb(const JSAMPLE* in, QRgb* out, JDIMENSION width)
{
    for (JDIMENSION x = 0; x < width; ++x, in += 4) {
        const int k = in[3];
        out[x] = qRgb(k * in[0] / 255, k * in[1] / 255, k * in[2] / 255);
    }
}

// The decoding itself, between setjmp and any longjmp: no object with a destructor is made in here, so a jump
// out of libjpeg skips nothing that needs ending. False with *why set when it fails.
bool run(jpeg_decompress_struct& info, Errors& errors, QImage& image, QSize wanted, qint64 budget,
         const std::atomic<bool>* cancelled, QSize* own, bool* over, JSAMPLE* cmykRow)
{
    if (setjmp(errors.jump))
        return false;
    jpeg_read_header(&info, TRUE);
    *own = QSize(int(std::min<JDIMENSION>(info.image_width, 0x7fffffff)),
                 int(std::min<JDIMENSION>(info.image_height, 0x7fffffff)));
    const bool grey = info.jpeg_color_space == JCS_GRAYSCALE;
    const bool cmyk = info.jpeg_color_space == JCS_CMYK || info.jpeg_color_space == JCS_YCCK;
    info.out_color_space = grey ? JCS_GRAYSCALE : cmyk ? JCS_CMYK : JCS_EXT_RGBX;
    info.scale_num = scaleFor(info, wanted);
    info.scale_denom = 8;
    info.dct_method = JDCT_ISLOW;
    jpeg_calc_output_dimensions(&info);
    const qint64 pictureBytes = qint64(info.output_width) * info.output_height * (grey ? 1 : 4);
    const qint64 buffers = info.progressive_mode ? wholeImageBuffers(info) : 0;
    if (pictureBytes + buffers > budget || (cmyk && info.output_width > 64 * 1024)) {
        *over = true;
        return false;
    }
    // A baseline picture in several scans needs the same buffers; libjpeg refuses them past this.
    info.mem->max_memory_to_use = long(std::max<qint64>(budget - pictureBytes, 1024 * 1024));
    image = QImage(int(info.output_width), int(info.output_height),
                   grey   ? QImage::Format_Grayscale8
                   : cmyk ? QImage::Format_RGB32
                          : QImage::Format_RGBX8888);
    if (image.isNull()) {
        *over = true;
        return false;
    }
    jpeg_start_decompress(&info);
    while (info.output_scanline < info.output_height) {
        if (cancelled && cancelled->load(std::memory_order_relaxed))
            return false;
        uchar* line = image.scanLine(int(info.output_scanline));
        JSAMPROW row = cmyk ? cmykRow : line;
        if (jpeg_read_scanlines(&info, &row, 1) != 1)
            return false;
        if (cmyk)
            cmykToRgb(cmykRow, reinterpret_cast<QRgb*>(line), info.output_width);
    }
    jpeg_finish_decompress(&info);
    return true;
}
} // namespace

bool isJpeg(QIODevice& device)
{
    return device.peek(3) == QByteArray("\xFF\xD8\xFF", 3);
}

QImage decode(QIODevice& device, QSize wanted, qint64 budgetBytes, const std::atomic<bool>* cancelled,
              QString* error)
{
    jpeg_decompress_struct info{};
    Errors errors{};
    info.err = jpeg_std_error(&errors.manager);
    errors.manager.error_exit = onError;
    errors.manager.emit_message = onMessage;
    // Made before anything can jump, and ended after.
    auto source = std::make_unique<Source>();
    source->manager.init_source = initSource;
    source->manager.fill_input_buffer = fillBuffer;
    source->manager.skip_input_data = skipInput;
    source->manager.resync_to_restart = jpeg_resync_to_restart;
    source->manager.term_source = termSource;
    source->device = &device;
    source->cancelled = cancelled;
    QImage image;
    QSize own;
    bool over = false;
    const qint64 rowBytes = 4 * 64 * 1024;
    auto cmykRow = std::make_unique<JSAMPLE[]>(size_t(rowBytes));

    if (setjmp(errors.jump)) {
        jpeg_destroy_decompress(&info);
        *error = damaged();
        return {};
    }
    jpeg_create_decompress(&info);
    info.src = &source->manager;
    const bool done = run(info, errors, image, wanted, budgetBytes, cancelled, &own, &over, cmykRow.get());
    const bool budgetRefused = errors.manager.msg_code == JERR_NO_BACKING_STORE;
    jpeg_destroy_decompress(&info);
    if (done)
        return image;
    if (cancelled && cancelled->load())
        //: A picture no longer wanted, whose decoding stopped
        *error = QCoreApplication::translate("TilePictures", "cancelled");
    else if (over || budgetRefused)
        *error = tooLarge(own);
    else
        *error = damaged();
    return {};
}

} // namespace JpegDecoder
