// picturegen: rasterises the SVG sources of the program's pictures into the 24-bit BMP files
// of the imagens folder.
//
//   picturegen --output <imagens folder> --manifest <file> [--print-scale <n>]
//              <folder with .svg files>...
//
// Every "<name>.svg" of the given folders becomes "<output>/<name>.bmp": drawn at the size that
// its width and height attributes give in pixels (one user unit is one pixel when the viewBox
// has the same size), antialiased, on a white background. Two sources whose names differ only
// in case are an error, since the program looks pictures up without regard to case.
//
// With --print-scale n (2 to 8), each picture is also drawn n times larger, as
// "<output>/impressao/<name>.png": the raster that printed reports show at the picture's screen
// size (n = 4 gives 384 dots per inch for the 96 of the screen).
//
// The manifest lists the pictures the last run made. A picture of the previous manifest that
// no source makes any more is deleted, so a renamed or removed source leaves no stale file;
// files of the folder that picturegen did not make are never touched.
//
// Each print raster is decoded once it is written: the rasters that decode whole are listed in
// "<output>/impressao/verificadas.txt" with their size and time, in the order of their names (a
// report looks them up by halving the record), so that a report trusts them as they stand; a
// raster that does not decode whole is an error.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QSet>
#include <QStringList>
#include <QSvgRenderer>
#include <QTextStream>
#include <png.h>

#include <algorithm>
#include <csetjmp>
#include <cstdint>
#include <cstdio>
#include <vector>

#include "platform/richdoc/Picture.h"
#include "platform/richdoc/VerifiedRasters.h"

namespace {

// Larger pictures are certainly a mistake in a source (a missing width, a wrong unit).
constexpr int kLargestSide = 4000;

// The folder of the print rasters inside the output folder, as the report windows look for it.
const QString kPrintFolder = QStringLiteral("impressao");
constexpr int kLargestPrintScale = 8;

struct Options {
  QString output;
  QString manifest;
  int printScale = 0;  // 0: no print rasters
  QStringList sourceFolders;
};

void fail(const QString& message) { std::fprintf(stderr, "picturegen: %s\n", qPrintable(message)); }

// Set when the SVG module warns about something it cannot draw: the picture would differ
// from its source, so that source counts as faulty.
bool svgWarned = false;

// Passes Qt's messages on, except the note about a missing runtime folder, which means
// nothing to a build tool.
void forwardMessage(QtMsgType, const QMessageLogContext& context, const QString& message) {
  if (message.startsWith("QStandardPaths:")) return;
  if (context.category && QByteArray(context.category).startsWith("qt.svg")) svgWarned = true;
  std::fprintf(stderr, "picturegen: %s\n", qPrintable(message));
}

bool parseOptions(const QStringList& arguments, Options& options) {
  for (int i = 1; i < arguments.size(); ++i) {
    const QString& argument = arguments[i];
    if (argument == "--print-scale") {
      bool number = false;
      options.printScale = i + 1 < arguments.size() ? arguments[++i].toInt(&number) : 0;
      if (!number || options.printScale < 2 || options.printScale > kLargestPrintScale) {
        fail("--print-scale needs a whole number from 2 to 8");
        return false;
      }
    } else if (argument == "--output" || argument == "--manifest") {
      if (i + 1 >= arguments.size()) {
        fail(argument + " needs a value");
        return false;
      }
      (argument == "--output" ? options.output : options.manifest) = arguments[++i];
    } else if (argument.startsWith("--")) {
      fail("unknown option " + argument);
      return false;
    } else {
      options.sourceFolders << argument;
    }
  }
  if (options.output.isEmpty() || options.manifest.isEmpty() || options.sourceFolders.isEmpty()) {
    fail("usage: picturegen --output <folder> --manifest <file> <svg folder>...");
    return false;
  }
  return true;
}

// Draws one SVG file into a 24-bit image, `scale` times its own size; an empty image and a
// message when it cannot.
QImage rasterise(const QString& svgPath, QString& error, int scale = 1) {
  svgWarned = false;
  QSvgRenderer renderer(svgPath);
  if (!renderer.isValid()) {
    error = svgPath + ": not a valid SVG file";
    return {};
  }
  const QSize size = renderer.defaultSize();
  if (size.width() < 1 || size.height() < 1 || size.width() > kLargestSide || size.height() > kLargestSide) {
    error =
        QString("%1: size %2 x %3 pixels is out of range").arg(svgPath).arg(size.width()).arg(size.height());
    return {};
  }
  QImage image(size * scale, QImage::Format_RGB32);
  if (svgWarned) {
    error = svgPath + ": holds SVG that Qt cannot draw (see the message above)";
    return {};
  }
  image.fill(Qt::white);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing, true);
  painter.setRenderHint(QPainter::TextAntialiasing, true);
  renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(size * scale)));
  painter.end();
  if (svgWarned) {
    error = svgPath + ": holds SVG that Qt cannot draw (see the message above)";
    return {};
  }
  return image.convertToFormat(QImage::Format_RGB888);
}

void appendPng(png_structp png, png_bytep data, png_size_t length) {
  static_cast<QByteArray*>(png_get_io_ptr(png))->append(reinterpret_cast<const char*>(data), static_cast<qsizetype>(length));
}

// A print raster as an 8-bit RGB PNG with the given row filters (a PNG_FILTER_* mask) at zlib's
// best compression; empty when libpng fails.
QByteArray encodePng(const QImage& rgb888, int filters) {
  QByteArray out;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png != nullptr ? png_create_info_struct(png) : nullptr;
  if (png == nullptr || info == nullptr) {
    png_destroy_write_struct(&png, &info);
    return {};
  }
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    return {};
  }
  png_set_write_fn(png, &out, appendPng, nullptr);
  png_set_IHDR(png, info, static_cast<png_uint_32>(rgb888.width()), static_cast<png_uint_32>(rgb888.height()), 8,
               PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_set_filter(png, PNG_FILTER_TYPE_BASE, filters);
  png_set_compression_level(png, 9);
  png_write_info(png, info);
  for (int y = 0; y < rgb888.height(); ++y) png_write_row(png, const_cast<png_bytep>(rgb888.constScanLine(y)));
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return out;
}

// A sketch as a stored drawing (richdoc::PngContent::StoredDrawing): UP-filtered bands of rows,
// each deflated at the best level on its own, with the table of its bands. Empty when zlib fails.
QByteArray encodeStoredDrawing(const QImage& rgb888) {
  pelvarn::richdoc::Image image{rgb888.width(), rgb888.height(), {}};
  const std::size_t stride = static_cast<std::size_t>(rgb888.width()) * 3;
  image.rgb.resize(stride * static_cast<std::size_t>(rgb888.height()));
  for (int y = 0; y < rgb888.height(); ++y)
    std::copy_n(rgb888.constScanLine(y), stride, image.rgb.data() + static_cast<std::size_t>(y) * stride);
  try {
    const std::vector<std::uint8_t> png = pelvarn::richdoc::EncodePng(image, pelvarn::richdoc::PngContent::StoredDrawing);
    return QByteArray(reinterpret_cast<const char*>(png.data()), static_cast<qsizetype>(png.size()));
  } catch (const pelvarn::richdoc::PictureError&) {
    return {};
  }
}

// Writes a print raster. The reports decode the rasters of the sketches whenever they compose
// one: with the UP filter on every row, the decoding is one vectorised addition per row, where
// the Paeth rows of libpng's choice among the five filters cost most of it, and its bands are
// inflated on several threads at once. A sketch (a large picture of line work) is therefore
// always a stored drawing, a few per cent larger at most; a small picture (a formula, a mark:
// text, never decoded, the reports keep its PNG as it is) takes the smaller of libpng's UP form
// and its choice of filters unless the UP form is within kUpFilterMargin of it. False when the
// file cannot be written.
constexpr qint64 kSketchPixels = 250'000;
constexpr double kUpFilterMargin = 0.05;

bool writePrintPng(const QImage& rgb888, const QString& path) {
  const bool sketch = qint64{rgb888.width()} * rgb888.height() >= kSketchPixels;
  const QByteArray up = sketch ? encodeStoredDrawing(rgb888) : encodePng(rgb888, PNG_FILTER_UP);
  const QByteArray chosen = sketch ? QByteArray() : encodePng(rgb888, PNG_ALL_FILTERS);
  const QByteArray& png =
      sketch || (!up.isEmpty() && up.size() <= chosen.size() * (1.0 + kUpFilterMargin)) ? up : chosen;
  QFile file(path);
  return !png.isEmpty() && file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(png) == png.size() &&
         (file.close(), file.error() == QFileDevice::NoError);
}

QStringList readManifest(const QString& path) {
  QStringList names;
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return names;
  QTextStream in(&file);
  while (!in.atEnd()) {
    const QString line = in.readLine().trimmed();
    if (!line.isEmpty()) names << line;
  }
  return names;
}

bool writeManifest(const QString& path, const QStringList& names) {
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text)) return false;
  QTextStream out(&file);
  for (const QString& name : names) out << name << '\n';
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  qInstallMessageHandler(forwardMessage);
  QGuiApplication application(argc, argv);  // fonts for the text of the sketches

  Options options;
  if (!parseOptions(application.arguments(), options)) return 2;

  // Picture name -> source; names compared without case.
  QHash<QString, QString> sourceOfName;
  QStringList sources;
  bool ok = true;
  for (const QString& folder : options.sourceFolders) {
    const QDir dir(folder);
    if (!dir.exists()) {
      fail("source folder " + folder + " does not exist");
      return 1;
    }
    const QStringList files = dir.entryList({"*.svg"}, QDir::Files, QDir::Name);
    for (const QString& file : files) {
      const QString path = dir.filePath(file);
      const QString key = QFileInfo(file).completeBaseName().toLower();
      if (sourceOfName.contains(key)) {
        fail(QString("%1 and %2 make the same picture (names ignore case)")
                 .arg(sourceOfName.value(key), path));
        ok = false;
        continue;
      }
      sourceOfName.insert(key, path);
      sources << path;
    }
  }
  if (!ok) return 1;

  if (!QDir().mkpath(options.output) || (options.printScale > 0 && !QDir().mkpath(options.output + "/" + kPrintFolder))) {
    fail("cannot create " + options.output);
    return 1;
  }
  const QDir outputDir(options.output);
  QStringList made;
  std::vector<pelvarn::richdoc::VerifiedRaster> verified;
  for (const QString& source : sources) {
    QString error;
    const QImage image = rasterise(source, error);
    const QString name = QFileInfo(source).completeBaseName() + ".bmp";
    if (image.isNull()) {
      fail(error);
      ok = false;
      continue;
    }
    if (!image.save(outputDir.filePath(name), "BMP")) {
      fail("cannot write " + outputDir.filePath(name));
      ok = false;
      continue;
    }
    made << name;
    if (options.printScale == 0) continue;
    const QImage print = rasterise(source, error, options.printScale);
    const QString printName = kPrintFolder + "/" + QFileInfo(source).completeBaseName() + ".png";
    if (print.isNull() || !writePrintPng(print, outputDir.filePath(printName))) {
      fail(print.isNull() ? error : "cannot write " + outputDir.filePath(printName));
      ok = false;
      continue;
    }
    made << printName;
    if (const auto raster = pelvarn::richdoc::VerifyRaster(outputDir.filePath(printName).toStdString())) {
      verified.push_back(*raster);
    } else {
      fail(outputDir.filePath(printName) + " does not decode whole");
      ok = false;
    }
  }
  if (options.printScale > 0) {
    const QString record = kPrintFolder + "/" + QString::fromUtf8(pelvarn::richdoc::kVerifiedRastersFile.data(),
                                                                   pelvarn::richdoc::kVerifiedRastersFile.size());
    pelvarn::richdoc::SortVerifiedRasters(verified);
    const std::string text = pelvarn::richdoc::FormatVerifiedRasters(verified);
    QFile file(outputDir.filePath(record));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(text.data(), static_cast<qint64>(text.size())) != static_cast<qint64>(text.size()) ||
        (file.close(), file.error() != QFileDevice::NoError)) {
      fail("cannot write " + outputDir.filePath(record));
      ok = false;
    } else {
      made << record;
    }
  }

  const QSet<QString> madeNow(made.begin(), made.end());
  for (const QString& old : readManifest(options.manifest)) {
    const bool ours = !old.contains('/') || (old.startsWith(kPrintFolder + "/") && old.count('/') == 1);
    if (!madeNow.contains(old) && ours) QFile::remove(outputDir.filePath(old));
  }
  if (!writeManifest(options.manifest, made)) {
    fail("cannot write " + options.manifest);
    return 1;
  }
  if (!ok) return 1;
  std::printf("picturegen: %lld pictures in %s\n", static_cast<long long>(made.size()),
              qPrintable(options.output));
  return 0;
}
