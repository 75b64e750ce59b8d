#include "vuzarod/engines/Vuzarodmento.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <ctime>
#include <optional>

#include "platform/sys/Paths.h"
#include "platform/sys/TempDir.h"
#include "platform/text/NumberText.h"
#include "platform/vcl/Grids.h"
#include "vuzarod/drawing/DbTables.h"
#include "vuzarod/drawing/DbText.h"

namespace pelvarn {

namespace {

// The layer of the sheet's frames and title block.
constexpr const char* kCamadaDaMoldura = "MOLDURA";
constexpr int kCorDaMoldura = 135;

std::string Apara(std::string_view s) {
  const auto a = s.find_first_not_of(" \t"), b = s.find_last_not_of(" \t");
  return a == std::string_view::npos ? std::string() : std::string(s.substr(a, b - a + 1));
}

RelogioDasFolhas gRelogio;

std::chrono::system_clock::time_point Agora() {
  return gRelogio ? gRelogio() : std::chrono::system_clock::now();
}

// "dd/mm/yyyy" of the clock's local date.
std::string DataDeHoje() {
  const std::time_t t = std::chrono::system_clock::to_time_t(Agora());
  std::tm tm{};
  localtime_r(&t, &tm);
  char texto[40];
  std::snprintf(texto, sizeof texto, "%02d/%02d/%04d", tm.tm_mday, tm.tm_mon + 1, tm.tm_year + 1900);
  return texto;
}

// Found through the index of the lines: the sheet of every drawing of a series asks for a key most
// parameter lists lack, which a search line by line reads every line for.
int ParametroInteiro(const vcl::TStrings& p, const std::string& nome) {
  try {
    return std::stoi(vcl::NameIndexOf(p).Values(nome));
  } catch (...) {
    return 0;
  }
}

struct Traco {
  double x1, y1, x2, y2;
  int cor;
};

struct Rotulo {
  const char* texto;
  double x, y;
};

// The title block (bit 2), relative to the sheet origin.
constexpr double kLinhaDoLogo = 236;       // x of the line between the cells of texts and the logo's cell
constexpr double kLinhaDaRevisao = 202;    // x of the line between "DES. N.°" and "REV."
constexpr Traco kTracosDoSelo[] = {
    {kLinhaDoLogo, 35, 292, 35, 4}, {159, 35, kLinhaDoLogo, 35, 4},  {159, 30, kLinhaDoLogo, 30, 1},
    {159, 25, kLinhaDoLogo, 25, 1}, {159, 16.88, kLinhaDoLogo, 16.88, 1}, {159, 10.94, kLinhaDoLogo, 10.94, 1},
    {kLinhaDoLogo, 35, kLinhaDoLogo, 5, 3}, {159, 35, 159, 5, 4},     {210.6, 25, 210.6, 11, 1},
    {kLinhaDaRevisao, 16.88, kLinhaDaRevisao, 10.94, 1},
};
constexpr Rotulo kRotulosDoSelo[] = {
    {"CONTRATANTE:", 160, 32.3488},      {"CLIENTE/OBRA:", 160, 27.3488}, {"Nº PEDIDO/PROPOSTA", 160, 22.425},
    {"DES. N.°", 160, 14.6257},          {"R.T.:", 160, 8.5},             {"PRODUTO:", 211.46, 22.425},
    {"REV.", kLinhaDaRevisao + 0.2, 14.6257}, {"DATA:", 211.46, 14.6257},
};
constexpr double kRotuloAltura = 1.5, kRotuloLargura = 0.9;
constexpr int kCorRotulo = 2, kCorValor = 3;

// A value written into a cell of the title block: where it starts, its height and width factor
// as laid out, and the x of the line that ends its cell on the right.
struct ValorDoSelo {
  double x, y, altura, largura, fimDaCelula;
};
constexpr ValorDoSelo kContratante{175, 31.2, 3.0, 0.85, kLinhaDoLogo};
constexpr ValorDoSelo kClienteEObra{176, 26.2, 3.0, 0.85, kLinhaDoLogo};
constexpr ValorDoSelo kNumeroDoDesenho{175, 12.8, 3.0, 0.85, kLinhaDaRevisao};
constexpr ValorDoSelo kResponsavel{160, 5.98, 2.0, 0.85, kLinhaDoLogo};
constexpr ValorDoSelo kDataDaFolha{217.46, 12.8, 3.0, 0.6, kLinhaDoLogo};
constexpr double kFolgaNaCelula = 1.0;        // mm between a value's end and its cell's line
constexpr double kMenorLarguraDoValor = 0.5;  // the narrowest width factor a long value is condensed to
constexpr const char* kEstiloDoSelo = "ROMANS";

// The height and width factor that keep a value whole inside its cell: as laid out where it fits;
// a longer one condensed (a smaller width factor) and, past the narrowest width factor, lower too.
struct TamanhoDoTexto {
  double altura, largura;
};
TamanhoDoTexto TamanhoNaCelula(const std::string& texto, const ValorDoSelo& v) {
  const double espaco = v.fimDaCelula - kFolgaNaCelula - v.x;  // mm
  const double comprimento = TextDrawnWidth(texto, kEstiloDoSelo, v.altura, v.largura);
  if (comprimento <= espaco) return {v.altura, v.largura};
  const double condensada = v.largura * espaco / comprimento;
  if (condensada >= kMenorLarguraDoValor) return {v.altura, condensada};
  const double naMenorLargura = TextDrawnWidth(texto, kEstiloDoSelo, v.altura, kMenorLarguraDoValor);
  return {v.altura * espaco / naMenorLargura, kMenorLarguraDoValor};
}

// The hole legend (bit 8).
constexpr Traco kTracosDaLegenda[] = {
    {5, 35, 159, 35, 4}, {82, 5, 82, 35, 4}, {5, 25, 82, 25, 4}, {5, 19, 82, 19, 4},
    {22, 5, 22, 25, 4},  {39, 5, 39, 25, 4}, {5, 12, 82, 12, 1},
};

const char* SistemaEstrutural(int codigo) {
  static constexpr const char* kSistemas[] = {"BIAPOIADO", "COM MÃO FRANCESA", "COM LUVA", "COM TRANSPASSE",
                                              "COM VÃO DUPLO"};
  return codigo >= 1 && codigo <= 5 ? kSistemas[codigo - 1] : nullptr;
}

// The bill of materials' columns: parameter key, x and width factor of the row text.
struct ColunaDaLista {
  const char* cabecalho;
  double xCabecalho, larguraCabecalho;
  const char* chave;
  double x, largura;
};
constexpr ColunaDaLista kColunasDaLista[] = {
    {"CODIGO", 29.3709, 0.7, "bom_cod", 27, 0.8},
    {"QUANT.", 43.2521, 0.7, "bom_qtd", 43.6147, 0.8},
    {"DESCRIÇÃO", 68.0411, 0.7, "bom_desc", 55.1291, 0.6},
    {"COMPR.(mm)", 103.9502, 0.6, "bom_compr", 104.6467, 0.8},
    {"MATERIAL", 120.1125, 0.7, "bom_mat", 119.2801, 0.6},
    {"P.TOTAL(kg)", 146.0956, 0.7, "bom_pesotot", 147.4487, 0.8},
};
constexpr double kSeparadoresDaLista[] = {41, 53, 103, 117, 145};

constexpr double kMmPorPolegada = 25.4;

}  // namespace

void DefineRelogioDasFolhas(RelogioDasFolhas relogio) { gRelogio = std::move(relogio); }

std::string CaminhoDoDxfTemporario() {
  return (sys::ProcessTempDir() / (sys::ProgramName() + ".dxf")).string();
}

CVuzarodmento::CVuzarodmento()
    : Desenho(std::make_unique<CCvDXFEditor>()),
      PerfilA(std::make_unique<CDPerfil>()),
      PerfilB(std::make_unique<CDPerfil>()),
      PerfilC(std::make_unique<CDPerfil>()) {
  DesenhoCorrente = Desenho.get();
}

CVuzarodmento::~CVuzarodmento() {
  if (DesenhoCorrente == Desenho.get()) DesenhoCorrente = nullptr;
}

void CVuzarodmento::Vuzarodr() { Salva(); }

void CVuzarodmento::Limpa() { Desenho->Clear(); }

bool CVuzarodmento::Salva() {
  return SalvaComo(Nome == kNomeTemporario ? CaminhoDoDxfTemporario() : Nome);
}

bool CVuzarodmento::SalvaComo(const std::string& caminho) { return Desenho->SaveToFile(caminho); }

bool CVuzarodmento::AbreDXF(const std::string& caminho) {
  const bool lido = Desenho->ImportBlock(caminho, false, "");
  Salva();
  return lido;
}

void CVuzarodmento::DesenhaFolha(double x, double y, int bits) {
  CCvDXF& dxf = *Desenho;
  const std::string prefixoDaLista = std::to_string(Indice);
  const int linhasDaLista = ParametroInteiro(Parametros, prefixoDaLista + "bom_count");
  if (bits == kFolhaListaDeMaterial && linhasDaLista == 0) return;  // nothing to draw
  // The sheet's frame and title block on the frame's layer, whatever the drawing set last; the
  // drawing's layer again after them.
  const std::string camada = dxf.CurrentLayer();
  dxf.AddLayer(kCamadaDaMoldura, kCorDaMoldura, "Continuous");
  dxf.SetLayer(kCamadaDaMoldura);
  struct VoltaACamada {
    CCvDXF& dxf;
    const std::string& camada;
    ~VoltaACamada() { dxf.SetLayer(camada); }
  } voltaACamada{dxf, camada};
  if (bits == kFolhaSelo) {
    x -= 159;
    y -= 5;
  }
  auto linha = [&](const Traco& t) { dxf.AddLine(x + t.x1, y + t.y1, x + t.x2, y + t.y2, t.cor, "BYLAYER"); };
  auto texto = [&](const std::string& s, double px, double py, double h, double w, int cor,
                   const char* estilo = "ROMANS") {
    dxf.AddText(x + px, y + py, s, h, w, 0, 0, estilo, cor, 0.0);
  };
  if (bits & kFolhaMoldura) {
    dxf.AddRectangle(x, y, x + 297, y + 210, 1);
    dxf.AddRectangle(x + 5, y + 5, x + 292, y + 184.7, 5);
    linha({148.5, 210, 148.5, 185, 8});
  }
  if (bits & kFolhaSelo) {
    for (const Traco& t : kTracosDoSelo) linha(t);
    for (const Rotulo& r : kRotulosDoSelo) texto(r.texto, r.x, r.y, kRotuloAltura, kRotuloLargura, kCorRotulo);
    auto valor = [&](const std::string& s, const ValorDoSelo& v) {
      const TamanhoDoTexto t = TamanhoNaCelula(s, v);
      texto(s, v.x, v.y, t.altura, t.largura, kCorValor, kEstiloDoSelo);
    };
    valor(Parametro("cfg_contratante"), kContratante);
    const std::string obra = Parametro(kParametroCliente) + " / " + Parametro(kParametroObra);
    if (obra.size() > 3) valor(obra, kClienteEObra);
    valor(Parametro("cfg_desenho"), kNumeroDoDesenho);
    valor(Parametro(kParametroResponsavel), kResponsavel);
    valor(DataDeHoje(), kDataDaFolha);
    auto* logo = dynamic_cast<vxDbBlockTableRecord*>(
        dxf.Model()->FindObject("vxDbBlockTableRecord", "LOGO_EMPRESA", false));
    if (logo != nullptr) {
      const double w = std::fabs(logo->extentsMaximum.x - logo->extentsMinimum.x);
      const double h = std::fabs(logo->extentsMaximum.y - logo->extentsMinimum.y);
      const double r = h == 0.0 ? 1.0 : w / h;
      const double escala = r > 2.08 ? 50 / w : 24 / h;
      dxf.InsertBlock("LOGO_EMPRESA", x + 264, y + 20, 0, escala, escala, escala, 0, "CONTINUOUS", false, false);
    } else {
      dxf.InsertBlock("LOGO_CORVANE", x + 238, y + 19.6, 0, 1, 1, 1, 0, "CONTINUOUS", false, false);
      texto("Gerado por Dremik 3D", 251, 13, 1.3, 1.0, 255, "STANDARD");
    }
  }
  if (bits & kFolhaNotas) {
    texto("NOTAS:", 82.6593, 30.3711, 3.0, 1.0, 4);
    linha({82.6593, 29.7711, 93.9164, 29.7711, 4});
    texto("1-DIMENSÕES EM MILÍMETROS.", 83, 25.3949, 2.5, 1.0, 3);
    const int sistema = ParametroInteiro(Parametros, "ger_SistemaEstrutural");
    const char* nome = SistemaEstrutural(sistema);
    texto(std::string("2-SISTEMA ") + (nome != nullptr ? nome : std::to_string(sistema)), 83, 21.0616, 2.5, 1.0, 3);
  }
  if (bits & kFolhaLegendaDeFuros) {
    for (const Traco& t : kTracosDaLegenda) linha(t);
    dxf.AddMText(x + 28.0572, y + 31.4152, "LEGENDA DE FUROS", 2.5, 4, 1, 0.0, "STANDARD");
    texto("SÍMBOLO", 8.0625, 21.2978, 2.5, 0.7, 3);
    texto("Ø FURO", 26.4016, 21.2733, 2.5, 0.7, 3);
    texto("OBSERVAÇÕES", 54.5426, 21.2978, 2.5, 0.7, 3);
    texto("18", 28.593, 14.2694, 2.5, 1.0, 3);
    texto("PARAF. Ø 5/8\" ASTM A-325", 40.1693, 14.2694, 2.5, 1.0, 3);
    texto("14", 28.593, 7.2655, 2.5, 1.0, 3);
    texto("PARAF. Ø 1/2\" ASTM A-307", 40.1693, 7.2655, 2.5, 1.0, 3);
    dxf.AddSolidCircle(x + 12.9914, y + 15.4751, 2.5, 3);
    dxf.AddCircle(x + 12.9914, y + 8.4907, 2.5, 3);
  }
  if (bits & kFolhaListaDeMaterial) {
    const std::string& prefixo = prefixoDaLista;
    const int n = linhasDaLista;
    if (n != 0) {
      const double topo = 25 + 6.0 * n;
      linha({26, 5, 26, topo, 4});
      linha({159, 5, 159, topo, 4});
      for (double xs : kSeparadoresDaLista) linha({xs, 13, xs, topo, 4});
      linha({26, 13, 159, 13, 4});
      for (int r = 0; r < n; ++r) linha({26, 19 + 6.0 * r, 159, 19 + 6.0 * r, 4});
      linha({26, 19 + 6.0 * n, 159, 19 + 6.0 * n, 2});
      linha({26, topo, 159, topo, 2});
      texto("LISTA DE MATERIAL", 75.1687, 7.5435, 3.5, 1.0, 4);
      for (const ColunaDaLista& c : kColunasDaLista) {
        texto(c.cabecalho, c.xCabecalho, 15.4131, 2.0, c.larguraCabecalho, 3);
        for (int r = 0; r < n; ++r) {
          texto(Parametro(prefixo + c.chave + std::to_string(r)), c.x, 20.4948 + 6.0 * r, 3.0, c.largura, 3);
        }
      }
    }
  }
}

AreaDoDesenho CVuzarodmento::DesenhaMoldura(double larguraPx, double alturaPx, double ppp) {
  CCvDXF& dxf = *Desenho;
  const double W = larguraPx * kMmPorPolegada / ppp;
  const double H = alturaPx * kMmPorPolegada / ppp;
  constexpr double kLarguraGrande = 720.0;  // mm: pages this wide get the wider margin and a third frame
  const double d = W >= kLarguraGrande ? 10 : 7;
  dxf.AddLayer(kCamadaDaMoldura, kCorDaMoldura, "Continuous");
  dxf.SetLayer(kCamadaDaMoldura);
  // The drawing frame at the same margin from the four edges of the page (on wide pages a border
  // 5 mm outside it too), so that the printed frame stands centred on the sheet; nothing on the
  // page's edge (a rectangle there prints as a second, empty frame over the drawing's).
  constexpr double kBordaExterna = 5;  // mm outside the frame on wide pages
  if (W > kLarguraGrande) {
    const double e = d - kBordaExterna;
    dxf.AddRectangle(e, e, W - e, H - e, kCorDaMoldura);
  }
  dxf.AddRectangle(d, d, W - d, H - d, kCorDaMoldura);
  DesenhaFolha(W - d - 133, d, kFolhaSelo);
  Salva();
  return {30, 50, W - 30, H - 30};
}

void CVuzarodmento::DesenhaSecaoTubular(CDPerfil& p, double x, double y, double sx, double sy) {
  const double e = Desenho->config.dCotaElem;
  const double d = p.d, bf = p.bf, tw = p.tw;
  if (p.Tipo == 17) {
    const double u = d / 2, v = bf / 2 - 2 * tw;
    Desenho->AddDimension(e, x - sy * u - sx * v, y - sx * u + sy * v, x + sy * u - sx * v, y + sx * u + sy * v,
                          kCorPorCamada, 1, false, "", 1.0);
    const double u2 = u - 2 * tw, v2 = bf / 2;
    Desenho->AddDimension(e, x + sy * u2 - sx * v2, y + sx * u2 + sy * v2, x + sy * u2 + sx * v2,
                          y + sx * u2 - sy * v2, kCorPorCamada, 1, false, "", 1.0);
  } else if (p.Tipo == 18) {
    Desenho->AddDimension(d / 2 + e, x - sy * d / 2, y - sx * d / 2, x + sy * d / 2, y + sx * d / 2, kCorPorCamada, 1,
                          false, "", 1.0);
  }
  p.Desenha(x, y, x + sy, y + sx, 2, 2, 4, 0, nullptr);
}

std::string CVuzarodmento::LeCelulaDaGrade(const vcl::TStringGrid* grade, int colunaChave, const std::string& chave,
                                           int colunaValor) {
  if (grade == nullptr) return {};
  for (int linha = 0; linha < grade->RowCount(); ++linha) {
    if (colunaChave < grade->ColCount() && grade->Cells(colunaChave, linha) == chave) {
      return colunaValor < grade->ColCount() ? grade->Cells(colunaValor, linha) : std::string();
    }
  }
  return {};
}

std::optional<int> InteiroDoTexto(std::string_view texto) {
  int n = 0;
  const auto [fim, erro] = std::from_chars(texto.data(), texto.data() + texto.size(), n);
  if (erro != std::errc() || fim != texto.data() + texto.size()) return std::nullopt;
  return n;
}

std::string LetrasDaPeca(int n) {
  constexpr int kLetras = 26;
  std::string s(1, static_cast<char>('A' + n % kLetras));
  for (int q = n / kLetras; q != 0; q = n / kLetras) {
    n = q - 1;
    s.insert(s.begin(), static_cast<char>('A' + n % kLetras));
  }
  return s;
}

std::string CVuzarodmento::Parametro(std::string_view nome) const { return vcl::NameIndexOf(Parametros).Values(nome); }

void CVuzarodmento::DefineParametro(std::string_view nome, std::string_view valor) {
  Parametros.SetValueAt(vcl::NameIndexOf(Parametros).IndexOfName(nome), nome, valor);
}

double CVuzarodmento::LeValor(std::string_view nome) const { return ValorDoTexto(Parametro(nome)); }

double CVuzarodmento::ValorDoTexto(std::string texto) {
  if (texto.empty()) return 0.0;
  std::replace(texto.begin(), texto.end(), ',', '.');
  if (const std::optional<double> v = text::TryStrToFloat(texto); v && std::isfinite(*v)) return *v;
  return text::ParseLeadingNumber(texto).value;
}

std::optional<int> InteiroEscrito(std::string_view texto) {
  const std::string aparado = Apara(texto);
  const std::size_t sinal = !aparado.empty() && aparado[0] == '+' ? 1 : 0;  // a leading plus sign is read too
  return InteiroDoTexto(std::string_view(aparado).substr(sinal));
}

int CVuzarodmento::LeInteiro(std::string_view nome, int padrao) const {
  return InteiroEscrito(Parametro(nome)).value_or(padrao);
}

}  // namespace pelvarn
