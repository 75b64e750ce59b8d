#include "vuzarod/parts/DetBase.h"

#include "vuzarod/drawing/CvDXFBase.h"

namespace pelvarn {

CCvDXFBase* DesenhoCorrente = nullptr;

namespace {

struct FamiliaDePerfil {
  std::string_view prefixo;
  std::string_view alias;
  int codigo;
  bool composto;  // made of two or more elements; kept as data, read by nobody
};

// clang-format off
constexpr FamiliaDePerfil kFamiliasDePerfil[] = {
  {"[", "U", 0, false},        {"[]", "UU", 1, true},       {"][", "2U", 2, true},
  {"UENR", "UENR", 13, false}, {"UUE", "UUE", 16, true},    {"IENR", "IENR", 15, true},
  {"CA", "CA", 14, false},     {"BOX", "BOX", 17, false},   {"L", "L", 3, false},
  {"LFF", "LFF", 4, false},    {"2L", "2L", 5, true},       {"LL", "LL", 6, true},
  {"><", "VV", 7, true},       {"<>", "LV", 8, true},       {"LX", "LX", 9, true},
  {"LZ", "LZ", 10, true},      {"CART", "CART", 11, false}, {"ICAR", "ICAR", 12, true},
  {"TUBO", "TUBO", 18, false}, {"Z", "Z", 19, false},       {"ZM", "Z", 19, false},
  {"ZS", "ZS", 20, false},     {"ZI", "ZINC", 21, false},   {"ZND", "ZINC", 21, false},
  {"MM", "MM", 22, false},     {"LLM", "LLM", 23, false},   {"LLAM", "LLAM", 24, false},
  {"2LLM", "2LLM", 26, true},  {"LLLM", "LLLM", 27, true},  {"VVLM", "VVLM", 28, true},
  {"LVLM", "LVLM", 29, true},  {"LXLM", "LXLM", 30, true},  {"LZLM", "LZLM", 31, true},
  {"ULAM", "ULAM", 33, false}, {"UAP", "UAP", 34, false},   {"UULM", "UULM", 35, true},
  {"2ULM", "2ULM", 36, true},  {"TEE", "TEE", 32, false},   {"TW", "TW", 47, false},
  {"ILAM", "ILAM", 37, false}, {"RED", "RED", 38, false},   {"FRED", "RED", 38, false},
  {"W", "WHP", 39, false},     {"HP", "WHP", 39, false},    {"PS", "PS", 40, false},
  {"CS", "CS", 41, false},     {"VS", "VS", 42, false},     {"VSE", "VSE", 43, false},
  {"CSE", "VSE", 43, false},   {"CVS", "CVS", 44, false},   {"PSV", "PSV", 45, false},
  {"TS", "TS", 46, false},
};
// clang-format on

}  // namespace

CDetBase::CDetBase() : Matriz(4, 4) { Matriz.SetIdentity(); }

CDetBase::~CDetBase() = default;

bool CDetBase::CompletaDimensoes() { return true; }

void CDetBase::DefineMatriz(const CMath& m) { Matriz = m; }

void CDetBase::Posiciona(double x, double y, double& xDesenho, double& yDesenho) const {
  const float xf = static_cast<float>(x);
  const float yf = static_cast<float>(y);
  xDesenho = Matriz(0, 0) * xf + Matriz(0, 1) * yf + Matriz(0, 3);
  yDesenho = Matriz(1, 0) * xf + Matriz(1, 1) * yf + Matriz(1, 3);
}

void CDetBase::Linha(double x1, double y1, double x2, double y2, int cor) {
  if (DesenhoCorrente == nullptr) return;
  double a, b, c, d;
  Posiciona(x1, y1, a, b);
  Posiciona(x2, y2, c, d);
  DesenhoCorrente->AddLine(a, b, c, d, cor, "BYLAYER");
}

void CDetBase::Vertice(double x, double y, double bulge) {
  if (DesenhoCorrente == nullptr) return;
  double a, b;
  Posiciona(x, y, a, b);
  DesenhoCorrente->AddVertex(a, b, bulge);
}

void CDetBase::Retangulo(double x1, double y1, double x2, double y2) {
  if (DesenhoCorrente == nullptr) return;
  DesenhoCorrente->BeginPolyline(1, kCorPorCamada, 0.0, "BYLAYER");
  Vertice(x1, y1, 0.0);
  Vertice(x2, y1, 0.0);
  Vertice(x2, y2, 0.0);
  Vertice(x1, y2, 0.0);
  DesenhoCorrente->EndPolyline(0.0);
}

void CDetBase::Cota(double offset, double x1, double y1, double x2, double y2, int cor, int tipo) {
  if (DesenhoCorrente == nullptr) return;
  double a, b, c, d;
  Posiciona(x1, y1, a, b);
  Posiciona(x2, y2, c, d);
  DesenhoCorrente->AddDimension(offset, a, b, c, d, cor, tipo, false, "", 1.0);
}

void CDetBase::RetanguloCheio(double x1, double y1, double x2, double y2, int cor) {
  if (DesenhoCorrente == nullptr) return;
  double a, b, c, d;
  Posiciona(x1, y1, a, b);
  Posiciona(x2, y2, c, d);
  DesenhoCorrente->AddSolidRectangle(a, b, c, d, cor);
}

void CDetBase::Circulo(double x, double y, double raio, int cor) {
  if (DesenhoCorrente == nullptr) return;
  double a, b;
  Posiciona(x, y, a, b);
  DesenhoCorrente->AddCircle(a, b, raio, cor);
}

void CDetBase::Solido(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4,
                      int cor) {
  if (DesenhoCorrente == nullptr) return;
  double p[8];
  Posiciona(x1, y1, p[0], p[1]);
  Posiciona(x2, y2, p[2], p[3]);
  Posiciona(x3, y3, p[4], p[5]);
  Posiciona(x4, y4, p[6], p[7]);
  DesenhoCorrente->AddSolid(p[0], p[1], p[2], p[3], p[4], p[5], p[6], p[7], cor);
}

void CDetBase::CirculoCheio(double x, double y, double tamanho, int cor) {
  if (DesenhoCorrente == nullptr) return;
  double a, b;
  Posiciona(x, y, a, b);
  DesenhoCorrente->AddSolidCircle(a, b, tamanho, cor);
}

void CDetBase::ArcoDeHachura(double x, double y, double raio, double inicio, double fim, bool antiHorario) {
  if (DesenhoCorrente == nullptr) return;
  double a, b;
  Posiciona(x, y, a, b);
  DesenhoCorrente->AddHatchArcEdge(a, b, raio, inicio, fim, antiHorario);
}

int TipoDoPerfil(std::string_view designacao) {
  const std::string_view palavra = designacao.substr(0, designacao.find(' '));
  for (const FamiliaDePerfil& familia : kFamiliasDePerfil) {
    if (palavra == familia.prefixo || palavra == familia.alias) return familia.codigo;
  }
  return 0;
}

}  // namespace pelvarn
