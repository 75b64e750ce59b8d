/*
 * Checks that bitmaps and JPEGs are read, encoded and rejected as expected, both as bytes in
 * memory and as picture files. Most bitmap tests describe a 3 x 2 image as a BmpLayout, let
 * MakeBmp turn it into file bytes, and pass those to ReadBmp or, through a written file, to
 * Picture::FromBmpFile. The layouts share one list of six colours, and the same colours as bytes
 * are the usual expected result. Encoded pictures are decoded again with the test decoders,
 * exactly for PNG and within a tolerance for JPEG colours.
 */
#include "platform/richdoc/Picture.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "tests/platform/richdoc/TestSupport.h"

namespace pelvarn::richdoc {
namespace {

using test::BmpLayout;
using test::DecodeJpeg;
using test::DecodePng;
using test::MakeBmp;
using test::OutputFolder;
using test::WriteFile;

// A 3 x 2 picture: red, green, blue on top; white, black, grey below.
const std::vector<std::uint32_t> kColours = {0xFF0000, 0x00FF00, 0x0000FF, 0xFFFFFF, 0x000000, 0x808080};
// The bytes of a picture's pixels, to compare with a list of them.
std::vector<std::uint8_t> Bytes(const PixelBytes& pixels) { return {pixels.begin(), pixels.end()}; }

// The same six colours as kColours, one byte per channel with red first: 0x808080 becomes 128,
// 128, 128. The two lists must change together.
const std::vector<std::uint8_t> kRgb = {255, 0, 0, 0, 255, 0, 0, 0, 255, 255, 255, 255, 0, 0, 0, 128, 128, 128};

// The size matches the six entries of kColours; callers fill in the pixels and, where needed, the
// palette or masks.
BmpLayout Layout(int bitCount) {
  BmpLayout layout;
  layout.width = 3;
  layout.height = 2;
  layout.bitCount = bitCount;
  return layout;
}

// The pixels are listed top row first for both row orders, so both files must read back as kRgb.
BmpLayout Rgb24(bool topDown) {
  BmpLayout layout = Layout(24);
  layout.topDown = topDown;
  layout.pixels = kColours;
  return layout;
}

// Pixel i has index i, so looking up the table gives kRgb again. The highest index, 5, still fits
// in 4 bits.
BmpLayout Palette(int bitCount) {
  BmpLayout layout = Layout(bitCount);
  layout.palette = kColours;
  layout.pixels = {0, 1, 2, 3, 4, 5};
  return layout;
}

// The alpha value comes already shifted into the top byte, which is zero in kColours: 0x7F000000
// with red gives 0x7FFF0000.
BmpLayout Rgb32(std::uint32_t alpha) {
  BmpLayout layout = Layout(32);
  for (std::uint32_t colour : kColours) layout.pixels.push_back(colour | alpha);
  return layout;
}

TEST(RichdocBmp, ReadsTheKindsOfBitmapThePicturesComeIn) {
  BmpLayout bitfields = Rgb32(0);
  bitfields.compression = 3;
  bitfields.masks[0] = 0x00FF0000;
  bitfields.masks[1] = 0x0000FF00;
  bitfields.masks[2] = 0x000000FF;

  BmpLayout rgb565 = Layout(16);  // 5-6-5 masks after the header
  rgb565.compression = 3;
  rgb565.masks[0] = 0xF800;
  rgb565.masks[1] = 0x07E0;
  rgb565.masks[2] = 0x001F;
  // The last pixel, 0x8410, holds red 16 of 31, green 32 of 63 and blue 16 of 31. Scaled to 255
  // these come to 132, 130 and 132, so the expected grey is not 128.
  rgb565.pixels = {0xF800, 0x07E0, 0x001F, 0xFFFF, 0x0000, 0x8410};

  // No masks are set here, so the reader has to assume five bits per channel. 0x4210 is 16 of 31
  // in each, hence 132 three times.
  BmpLayout rgb555 = Layout(16);
  rgb555.pixels = {0x7C00, 0x03E0, 0x001F, 0x7FFF, 0x0000, 0x4210};

  // Six colours do not fit one-bit indices, so this case has its own table. The rows differ, 1 0 1
  // above 0 1 0, so swapped rows would show.
  BmpLayout twoColours = Layout(1);
  twoColours.palette = {0x000000, 0xFFFFFF};
  twoColours.pixels = {1, 0, 1, 0, 1, 0};

  struct Case {
    const char* what;
    BmpLayout layout;
    std::vector<std::uint8_t> rgb;
  };
  const std::vector<Case> cases = {
      {"24 bits, rows bottom-up", Rgb24(false), kRgb},
      {"24 bits, rows top-down", Rgb24(true), kRgb},
      {"32 bits, fourth byte unused", Rgb32(0x7F000000), kRgb},
      {"32 bits with masks", bitfields, kRgb},
      {"8-bit colour table", Palette(8), kRgb},
      {"4-bit colour table", Palette(4), kRgb},
      {"16 bits 5-6-5", rgb565, {255, 0, 0, 0, 255, 0, 0, 0, 255, 255, 255, 255, 0, 0, 0, 132, 130, 132}},
      {"16 bits 5-5-5", rgb555, {255, 0, 0, 0, 255, 0, 0, 0, 255, 255, 255, 255, 0, 0, 0, 132, 132, 132}},
      {"1-bit", twoColours, {255, 255, 255, 0, 0, 0, 255, 255, 255, 0, 0, 0, 255, 255, 255, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    const Image image = ReadBmp(MakeBmp(c.layout));
    EXPECT_EQ(image.width, 3) << c.what;
    EXPECT_EQ(image.height, 2) << c.what;
    EXPECT_EQ(Bytes(image.rgb), c.rgb) << c.what;
  }
}

TEST(RichdocBmp, AnAlphaChannelIsBlendedOverWhiteUnlessItIsZeroEverywhere) {
  BmpLayout layout = Layout(32);
  // The V4 header has a field for the fourth mask, the one for alpha.
  layout.v4Header = true;
  layout.compression = 3;
  layout.masks[0] = 0x00FF0000;
  layout.masks[1] = 0x0000FF00;
  layout.masks[2] = 0x000000FF;
  layout.masks[3] = 0xFF000000;
  // opaque red, transparent black, half-transparent blue; then three opaque pixels
  layout.pixels = {0xFFFF0000, 0x00000000, 0x800000FF, 0xFFFFFFFF, 0xFF000000, 0xFF808080};
  // Blue with alpha 128 lets 127 parts of 255 of the white through, giving 127, 127, 255. The
  // fully transparent black turns white.
  EXPECT_EQ(Bytes(ReadBmp(MakeBmp(layout)).rgb),
            (std::vector<std::uint8_t>{255, 0, 0, 255, 255, 255, 127, 127, 255, 255, 255, 255, 0, 0, 0, 128, 128, 128}));

  // With alpha zero in every pixel, blending would make the whole picture white; the colours must
  // come out unblended instead.
  for (auto& pixel : layout.pixels) pixel &= 0x00FFFFFF;
  layout.pixels[0] = 0x00FF0000;
  EXPECT_EQ(Bytes(ReadBmp(MakeBmp(layout)).rgb),
            (std::vector<std::uint8_t>{255, 0, 0, 0, 0, 0, 0, 0, 255, 255, 255, 255, 0, 0, 0, 128, 128, 128}));
}

TEST(RichdocBmp, PaddingMissingAfterTheLastRowIsAccepted) {
  std::vector<std::uint8_t> bytes = MakeBmp(Rgb24(false));  // rows of 9 bytes padded to 12
  // The three bytes cut off are exactly the padding of the last stored row, so no pixel is lost.
  bytes.resize(bytes.size() - 3);
  EXPECT_EQ(Bytes(ReadBmp(bytes).rgb), kRgb);
}

TEST(RichdocBmp, MalformedBitmapsThrow) {
  struct Case {
    const char* what;
    std::vector<std::uint8_t> bytes;
  };
  std::vector<Case> cases;
  cases.push_back({"empty", {}});
  cases.push_back({"no signature", {'P', 'K', 0, 0}});
  // Spoils one byte of an otherwise good 24-bit file, so that each case has a single cause for its
  // exception.
  auto withByte = [](std::size_t at, std::uint8_t value) {
    std::vector<std::uint8_t> bytes = MakeBmp(Rgb24(false));
    bytes[at] = value;
    return bytes;
  };
  auto truncated = MakeBmp(Rgb24(false));
  // Six bytes are the three of padding plus the last stored pixel, unlike the accepted cut of
  // padding alone.
  truncated.resize(truncated.size() - 6);
  cases.push_back({"pixels cut short", truncated});
  // Thirty bytes are the 14 of the file header and only 16 of the header that follows it.
  cases.push_back({"header cut short", std::vector<std::uint8_t>(truncated.begin(), truncated.begin() + 30)});
  cases.push_back({"run-length compressed", withByte(30, 1)});
  cases.push_back({"unknown bit count", withByte(28, 7)});
  cases.push_back({"unknown header size", withByte(14, 20)});
  // This is the high byte of the little-endian width: 3 becomes 0xFF000003, negative as a signed
  // number.
  cases.push_back({"negative width", withByte(21, 0xFF)});
  // The offset of the pixel data fills bytes 10 to 13, so this adds 0x7F0000 to it, far beyond the
  // file's few bytes.
  cases.push_back({"pixel data past the end", withByte(12, 0x7F)});
  // The width becomes 0x7F0003, that is 8323075 pixels.
  cases.push_back({"too wide for a picture", withByte(20, 0x7F)});
  BmpLayout holes = Layout(32);
  holes.compression = 3;
  holes.masks[0] = 0x00F0F000;  // not one run of bits
  // The other two masks are single runs that overlap nothing, leaving the gap in the red one as
  // the only fault.
  holes.masks[1] = 0x0000000F;
  holes.masks[2] = 0x000000F0;
  holes.pixels = kColours;
  cases.push_back({"mask with a gap", MakeBmp(holes)});

  // A bitmap file is checked whole when it is read, though its pixels are made later.
  const auto folder = OutputFolder("picture-malformed");
  for (const Case& c : cases) {
    EXPECT_THROW(ReadBmp(c.bytes), PictureError) << c.what;
    WriteFile(folder / "bad.bmp", c.bytes);
    EXPECT_THROW(Picture::FromBmpFile(folder / "bad.bmp"), PictureError) << c.what;
  }
}

TEST(RichdocBmp, ColourIndexOutsideTheTableIsBlack) {
  BmpLayout layout = Palette(8);
  // Only red and green stay in the table, so indices 2 to 5 point outside it. The check skips the
  // first two pixels, six bytes, and wants zeros in the other twelve.
  layout.palette.resize(2);
  const Image image = ReadBmp(MakeBmp(layout));
  EXPECT_EQ(std::vector<std::uint8_t>(image.rgb.begin() + 6, image.rgb.end()), std::vector<std::uint8_t>(12, 0));
}

TEST(RichdocJpeg, EncodedPictureDecodesBackToItsSizeAndColours) {
  Image image;
  image.width = 40;
  image.height = 24;
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      // The colour changes at x = 20; the columns compared later, 3 and 36, lie at least 16 pixels
      // from that edge.
      const bool left = x < image.width / 2;
      image.rgb.push_back(left ? 46 : 255);
      image.rgb.push_back(left ? 48 : 255);
      image.rgb.push_back(left ? 146 : 255);
    }
  }
  const std::vector<std::uint8_t> jpeg = EncodeJpeg(image);
  EXPECT_EQ(jpeg, EncodeJpeg(image));  // the same bytes every time
  const Image back = DecodeJpeg(jpeg);
  ASSERT_EQ(back.width, 40);
  ASSERT_EQ(back.height, 24);
  // Away from the edge between the halves the colours survive compression closely.
  for (int y : {2, 20}) {
    for (int x : {3, 36}) {
      for (int k = 0; k < 3; ++k) {
        const std::size_t at = static_cast<std::size_t>((y * 40 + x) * 3 + k);
        // Both bytes are promoted to int before the subtraction, so a negative difference does not
        // wrap. The tolerance of 8 is for JPEG's loss.
        EXPECT_LE(std::abs(back.rgb[at] - image.rgb[at]), 8) << x << ", " << y << ", channel " << k;
      }
    }
  }
  EXPECT_EQ(ReadJpegSize(jpeg).width, 40);
  EXPECT_EQ(ReadJpegSize(jpeg).height, 24);

  EXPECT_THROW(EncodeJpeg(Image{}), PictureError);
  // A 2 x 2 picture needs 12 bytes, so a buffer that does not match the size is refused.
  EXPECT_THROW(EncodeJpeg(Image{2, 2, PixelBytes(5)}), PictureError);
}

TEST(RichdocJpeg, DataThatIsNoJpegThrows) {
  // Nothing at all, half a marker, a start marker with no complete one after it, and the signature
  // of a bitmap.
  const std::vector<std::vector<std::uint8_t>> cases = {{}, {0xFF}, {0xFF, 0xD8, 0xFF}, {'B', 'M', 1, 2, 3}};
  for (const auto& bytes : cases) EXPECT_THROW(ReadJpegSize(bytes), PictureError) << bytes.size();
}

TEST(RichdocPicture, FilesBecomeJpegPictures) {
  const auto folder = OutputFolder("picture-files");
  WriteFile(folder / "f1.bmp", MakeBmp(Rgb24(false)));
  const auto picture = Picture::FromBmpFile(folder / "f1.bmp");
  ASSERT_TRUE(picture);
  EXPECT_EQ(picture->name, "f1.bmp");
  EXPECT_EQ(picture->sourcePath, (folder / "f1.bmp").string());
  EXPECT_EQ(picture->width, 3);
  EXPECT_EQ(picture->height, 2);
  EXPECT_EQ(DecodeJpeg(picture->Jpeg()).width, 3);

  // The picture is taken when it is loaded: changing the file later changes nothing.
  WriteFile(folder / "f1.bmp", MakeBmp(Palette(8)));
  EXPECT_EQ(DecodeJpeg(picture->Jpeg()).height, 2);

  WriteFile(folder / "copy.jpg", picture->Jpeg());
  const auto jpeg = Picture::FromJpegFile(folder / "copy.jpg");
  ASSERT_TRUE(jpeg);
  EXPECT_EQ(jpeg->name, "copy.jpg");
  // The JPEG file's bytes must be kept as they are, not decoded and compressed again.
  EXPECT_EQ(jpeg->Jpeg(), picture->Jpeg());
  EXPECT_EQ(jpeg->width, 3);
  EXPECT_EQ(jpeg->height, 2);
}

// A bitmap file's pixels are made when an encoding first asks for them: the PNG holds the file's
// pixels, for the picture and for a copy made before (or after) anything was encoded, and the
// file may change or go once it was read.
TEST(RichdocPicture, ABitmapFilesPixelsAreTheFilesWhenFirstAskedFor) {
  const auto folder = OutputFolder("picture-later");
  struct Case {
    const char* what;
    BmpLayout layout;
  };
  for (const Case& c : {Case{"24 bits", Rgb24(false)}, Case{"24 bits top-down", Rgb24(true)},
                        Case{"8-bit palette", Palette(8)}, Case{"32 bits", Rgb32(0x7F000000)}}) {
    const std::vector<std::uint8_t> bytes = MakeBmp(c.layout);
    WriteFile(folder / "f.bmp", bytes);
    const auto picture = Picture::FromBmpFile(folder / "f.bmp");
    ASSERT_TRUE(picture) << c.what;
    // With the file gone before the first encoding, the pixels can only come from what the picture
    // took in when it was loaded.
    std::filesystem::remove(folder / "f.bmp");
    // This copy is made before anything is encoded, the one further down after; both must give the
    // same pixels.
    const Picture before(*picture);
    const Image expected = ReadBmp(bytes);
    // PNG loses nothing, so the pixels are compared exactly, while for the JPEG only the width is.
    EXPECT_EQ(DecodePng(picture->Png()).rgb, expected.rgb) << c.what;
    EXPECT_EQ(DecodePng(before.Png()).rgb, expected.rgb) << c.what;
    EXPECT_EQ(DecodePng(Picture(*picture).Png()).rgb, expected.rgb) << c.what;
    EXPECT_EQ(DecodeJpeg(before.Jpeg()).width, expected.width) << c.what;
  }
}

TEST(RichdocPicture, MissingFilesGiveNothingAndBadFilesThrow) {
  const auto folder = OutputFolder("picture-bad");
  EXPECT_EQ(Picture::FromBmpFile(folder / "nothing.bmp"), nullptr);
  EXPECT_EQ(Picture::FromJpegFile(folder / "nothing.jpg"), nullptr);
  // A folder is treated like a missing file: null, not an exception.
  EXPECT_EQ(Picture::FromBmpFile(folder), nullptr);

  WriteFile(folder / "text.bmp", std::string_view("not a picture"));
  WriteFile(folder / "text.jpg", std::string_view("not a picture"));
  EXPECT_THROW(Picture::FromBmpFile(folder / "text.bmp"), PictureError);
  EXPECT_THROW(Picture::FromJpegFile(folder / "text.jpg"), PictureError);
  // Calls again to look at the message, which must name the file. If nothing were thrown this
  // block would pass silently, but the EXPECT_THROW above already reports that.
  try {
    Picture::FromBmpFile(folder / "text.bmp");
  } catch (const PictureError& error) {
    EXPECT_NE(std::string(error.what()).find("text.bmp"), std::string::npos) << error.what();
  }
}

// A zero width or height is no error for a picture: it exists, is empty and gives an empty JPEG,
// whereas EncodeJpeg throws for an empty image.
TEST(RichdocPicture, BitmapsWithoutPixelsGiveEmptyPictures) {
  const auto folder = OutputFolder("picture-empty");
  for (auto [width, height] : {std::pair{0, 2}, std::pair{3, 0}}) {
    BmpLayout layout = Layout(24);
    layout.width = width;
    layout.height = height;
    WriteFile(folder / "empty.bmp", MakeBmp(layout));
    const auto picture = Picture::FromBmpFile(folder / "empty.bmp");
    ASSERT_TRUE(picture);
    EXPECT_TRUE(picture->IsEmpty()) << width << " x " << height;
    EXPECT_TRUE(picture->Jpeg().empty());
  }
  EXPECT_TRUE(Picture::FromImage(Image{}, "im_rel")->IsEmpty());
}

}  // namespace
}  // namespace pelvarn::richdoc
