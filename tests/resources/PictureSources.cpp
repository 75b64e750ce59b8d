#include "tests/resources/PictureSources.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <regex>
#include <sstream>

namespace pictures {

namespace {

bool endsWithBmp(const std::string& text) {
  return text.size() >= 4 && lowerCase(text.substr(text.size() - 4)) == ".bmp";
}

std::string withoutFolder(const std::string& path) {
  const auto slash = path.find_last_of("/\\");
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// A name the program can load as it stands: letters, digits, '_', '-' and '.' before ".bmp".
bool isPlainName(const std::string& name) {
  if (name.size() <= 4) return false;
  return std::all_of(name.begin(), name.end(),
                     [](unsigned char c) { return std::isalnum(c) || c == '_' || c == '-' || c == '.'; });
}

void addName(std::vector<NameUse>& names, const std::string& literal, int line) {
  if (!endsWithBmp(literal)) return;
  const std::string name = withoutFolder(literal);
  if (isPlainName(name)) names.push_back({name, line});
}

// Decodes the simple escapes that matter for a file name; others are kept as written.
std::string unescape(const std::string& raw) {
  std::string text;
  for (std::size_t i = 0; i < raw.size(); ++i) {
    if (raw[i] == '\\' && i + 1 < raw.size()) {
      const char next = raw[++i];
      text += (next == '\\' || next == '"' || next == '\'') ? std::string(1, next) : std::string{'\\', next};
    } else {
      text += raw[i];
    }
  }
  return text;
}

// True when the R at i begins a raw string literal: R"( or one of u8R", uR", UR", LR".
bool startsRawLiteral(const std::string& s, std::size_t i) {
  std::size_t start = i;
  while (start > 0 && (std::isalnum(static_cast<unsigned char>(s[start - 1])) || s[start - 1] == '_')) {
    --start;
  }
  const std::string prefix = s.substr(start, i - start);
  return prefix.empty() || prefix == "u8" || prefix == "u" || prefix == "U" || prefix == "L";
}

// True when the quote at i follows a number (a digit separator), not a character literal.
bool insideNumber(const std::string& s, std::size_t i) {
  std::size_t start = i;
  while (start > 0 && (std::isalnum(static_cast<unsigned char>(s[start - 1])) || s[start - 1] == '\'')) {
    --start;
  }
  return start < i && std::isdigit(static_cast<unsigned char>(s[start]));
}

std::vector<NameUse> namesInCpp(const std::string& s) {
  std::vector<NameUse> names;
  int line = 1;
  std::size_t i = 0;
  const auto advanceTo = [&](std::size_t end) {
    line += static_cast<int>(std::count(s.begin() + static_cast<std::ptrdiff_t>(i),
                                        s.begin() + static_cast<std::ptrdiff_t>(end), '\n'));
    i = end;
  };
  while (i < s.size()) {
    if (s.compare(i, 2, "//") == 0) {
      const auto end = s.find('\n', i);
      advanceTo(end == std::string::npos ? s.size() : end);
    } else if (s.compare(i, 2, "/*") == 0) {
      const auto end = s.find("*/", i + 2);
      advanceTo(end == std::string::npos ? s.size() : end + 2);
    } else if (s[i] == 'R' && i + 1 < s.size() && s[i + 1] == '"' && startsRawLiteral(s, i)) {
      // raw string literal R"delimiter( ... )delimiter"
      const auto open = s.find('(', i + 2);
      if (open == std::string::npos) break;
      const std::string close = ")" + s.substr(i + 2, open - i - 2) + "\"";
      const auto end = s.find(close, open + 1);
      const std::size_t stop = end == std::string::npos ? s.size() : end;
      const int startLine = line;
      addName(names, s.substr(open + 1, stop - open - 1), startLine);
      advanceTo(std::min(s.size(), stop + close.size()));
    } else if (s[i] == '\'' && insideNumber(s, i)) {
      ++i;  // digit separator, as in 1'000
    } else if (s[i] == '"' || s[i] == '\'') {
      const char quote = s[i];
      std::size_t j = i + 1;
      while (j < s.size() && s[j] != quote && s[j] != '\n') j += (s[j] == '\\') ? 2 : 1;
      if (quote == '"') addName(names, unescape(s.substr(i + 1, std::min(j, s.size()) - i - 1)), line);
      advanceTo(std::min(s.size(), j + 1));
    } else {
      if (s[i] == '\n') ++line;
      ++i;
    }
  }
  return names;
}

std::vector<NameUse> namesInForm(const std::string& s) {
  static const std::regex word(R"([A-Za-z0-9_.\-\\/]+\.[bB][mM][pP]\b)");
  std::vector<NameUse> names;
  std::istringstream in(s);
  std::string text;
  for (int line = 1; std::getline(in, text); ++line) {
    for (std::sregex_iterator it(text.begin(), text.end(), word), end; it != end; ++it) {
      addName(names, it->str(), line);
    }
  }
  return names;
}

std::uint32_t readLittleEndian(const std::string& bytes, std::size_t at, int size) {
  std::uint32_t value = 0;
  for (int k = size - 1; k >= 0; --k) {
    value = (value << 8) | static_cast<std::uint8_t>(bytes[at + static_cast<std::size_t>(k)]);
  }
  return value;
}

}  // namespace

std::string lowerCase(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

std::string readFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

std::vector<CatalogueEntry> readCatalogue(const std::string& text, std::vector<std::string>& errors) {
  static const std::regex entry(R"(^(\S+)\s+(\S.*)$)");
  std::vector<CatalogueEntry> entries;
  std::istringstream in(text);
  std::string raw;
  for (int line = 1; std::getline(in, raw); ++line) {
    if (!raw.empty() && raw.back() == '\r') raw.pop_back();
    const auto first = raw.find_first_not_of(" \t");
    if (first == std::string::npos || raw[first] == '%') continue;
    const std::string content = raw.substr(first, raw.find_last_not_of(" \t") - first + 1);
    std::smatch match;
    if (!std::regex_match(content, match, entry)) {
      errors.push_back("line " + std::to_string(line) + ": a picture name and its TeX are expected");
      continue;
    }
    const std::string name = match[1];
    if (!endsWithBmp(name) || !isPlainName(name)) {
      errors.push_back("line " + std::to_string(line) + ": \"" + name +
                       "\" is no picture name ending in .bmp");
      continue;
    }
    entries.push_back({line, name, match[2]});
  }
  return entries;
}

std::vector<NameUse> pictureNamesIn(const std::string& text, SourceKind kind) {
  return kind == SourceKind::Cpp ? namesInCpp(text) : namesInForm(text);
}

std::uint32_t Bitmap::pixel(int x, int y) const {
  const std::size_t at =
      (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 3;
  return (std::uint32_t{rgb[at]} << 16) | (std::uint32_t{rgb[at + 1]} << 8) | rgb[at + 2];
}

Bitmap readBitmap(const std::filesystem::path& path) {
  Bitmap bitmap;
  const std::string bytes = readFile(path);
  if (bytes.size() < 54 || bytes.compare(0, 2, "BM") != 0) {
    bitmap.problem = "not a bitmap file";
    return bitmap;
  }
  const std::uint32_t dataOffset = readLittleEndian(bytes, 10, 4);
  const std::uint32_t headerSize = readLittleEndian(bytes, 14, 4);
  const auto width = static_cast<std::int32_t>(readLittleEndian(bytes, 18, 4));
  const auto rawHeight = static_cast<std::int32_t>(readLittleEndian(bytes, 22, 4));
  bitmap.bitsPerPixel = static_cast<int>(readLittleEndian(bytes, 28, 2));
  const std::uint32_t compression = readLittleEndian(bytes, 30, 4);
  if (headerSize < 40 || bitmap.bitsPerPixel != 24 || compression != 0) {
    bitmap.problem = "not an uncompressed 24-bit bitmap (" + std::to_string(bitmap.bitsPerPixel) + " bits)";
    return bitmap;
  }
  const std::int32_t height = rawHeight < 0 ? -rawHeight : rawHeight;
  if (width <= 0 || height <= 0 || width > 10000 || height > 10000) {
    bitmap.problem = "bad size " + std::to_string(width) + " x " + std::to_string(rawHeight);
    return bitmap;
  }
  const std::size_t stride = (static_cast<std::size_t>(width) * 3 + 3) / 4 * 4;
  if (bytes.size() < dataOffset + stride * static_cast<std::size_t>(height)) {
    bitmap.problem = "pixel data cut short";
    return bitmap;
  }
  bitmap.width = width;
  bitmap.height = height;
  bitmap.rgb.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 3);
  for (std::int32_t y = 0; y < height; ++y) {
    const std::int32_t row = rawHeight > 0 ? height - 1 - y : y;  // positive height: bottom up
    const std::size_t from = dataOffset + stride * static_cast<std::size_t>(row);
    for (std::int32_t x = 0; x < width; ++x) {
      const std::size_t in = from + static_cast<std::size_t>(x) * 3;  // stored B, G, R
      const std::size_t out =
          (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 3;
      bitmap.rgb[out] = static_cast<std::uint8_t>(bytes[in + 2]);
      bitmap.rgb[out + 1] = static_cast<std::uint8_t>(bytes[in + 1]);
      bitmap.rgb[out + 2] = static_cast<std::uint8_t>(bytes[in]);
    }
  }
  bitmap.valid = true;
  return bitmap;
}

}  // namespace pictures
