#pragma once
// The composite-beam engine (mode AC): one engine draws one sheet of a composite beam (a steel beam
// or truss acting with a concrete slab through shear connectors) from the caller's name=value
// parameter lines and the settings file det_config.txt beside the host program. Lengths are
// millimetres, x to the right and y upwards.
//
// Keys are read by name without regard to case; an absent key reads as an empty text. Each key
// keeps the conversion of the routine that reads it (the readers below): a lenient real (0 for an
// empty text or one that is no number), a real cut toward zero, a whole number with a default, or
// the strict conversions, whose failure ends the drawing with a message naming the key and its text.

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <list>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "vuzarod/engines/Vuzarodmento.h"

namespace pelvarn {

namespace ac {

// A key whose text the strict conversion refuses, or a value outside the values a drawing knows:
// the drawing run ends with this message, keeping what was drawn.
class ErroDeConversao : public std::runtime_error {
 public:
  // "'<text>' is not a valid <kind> value (<key>)"
  ErroDeConversao(std::string_view chave, std::string_view texto, std::string_view tipo);
  // "'<text>' is not a value the drawing knows (<key>)"
  static ErroDeConversao ValorDesconhecido(std::string_view chave, std::string_view texto);
  // "'<text>' is not above zero (<key>)": a size or count of nothing
  static ErroDeConversao NaoPositivo(std::string_view chave, std::string_view texto);
  // "'<text>' is beyond the longest span of <max> m (<key>)"
  static ErroDeConversao VaoLongoDemais(std::string_view chave, std::string_view texto, double maximoM);
  // "the bolt row <keys> puts a hole <e> mm from the cope's cut edge, less than the <min> mm of
  // NBR 8800:2008, Tabela 14": a hole the shop would drill through or beside the cut
  static ErroDeConversao FuroJuntoAoRecorte(std::string_view chaves, double e, double minimo);
  // "the <n> connectors <w> mm wide (nconectores) need <run> mm side by side, beyond the connector zone
  // of <zone> mm": a beam's count that its top flange cannot hold
  static ErroDeConversao ConectoresForaDaZona(int n, double larguraMm, double fileiraMm, double zonaMm);
  // A truss depth that leaves no web between the chords once each member stops short of them.
  static ErroDeConversao TrelicaSemAlma(double alturaMm, double almaMm, double folgaMm);

 private:
  explicit ErroDeConversao(const std::string& mensagem) : std::runtime_error(mensagem) {}
};

// The largest magnitude a real of the lists may have. The engine works lengths, counts and factors
// in single precision (largest value 3.4e38): with every value within 1e18, a product of two of them
// and a sum of a few such products stay finite; beyond it a sum of two near the largest float would
// already be infinite.
inline constexpr double kMaiorModulo = 1e18;

// The longest span of a composite beam the drawings take, m: far beyond any beam built, and a
// sheet of that length is still drawn at a readable scale.
inline constexpr double kVaoMaximoM = 200.0;

// The sizes and counts of the parameter lines, checked when the lines are read: a size or count
// written is above zero (the supported beams' count, not negative), the span within kVaoMaximoM.
// An empty key is left to the reader of its drawing. Throws ErroDeConversao naming the key.
void ExigeMedidasValidas(const vcl::TStrings& parametros);

// The number of a text with '.' as decimal separator, whatever the process locale: 0 for an empty
// text, a text holding any character outside "0123456789.-eE+" or without a digit; a text of those
// characters only that is still no number ("1.2.3") or a number beyond kMaiorModulo raises
// text::ConvertError. Single precision.
float TextoParaReal(std::string_view texto);

// The readers of a name=value list, one per conversion kind.
float Real(const vcl::TStrings& lista, std::string_view chave);                 // TextoParaReal
// A count or a code as the lenient real reads it (0 for no number), by the whole-number rule of typed
// counts: a real that is no whole number ("2.5") ends the drawing (ErroDeConversao naming the key).
int32_t RealInteiro(const vcl::TStrings& lista, std::string_view chave);
// A count or a code by the whole-number rule of typed counts: "24" and "24.0" read 24, an empty or
// blank text padrao; any other text ("2.5", "1,0", "sim") ends the drawing (ErroDeConversao naming
// the key) rather than falling back to padrao unsaid.
int InteiroOuPadrao(const vcl::TStrings& lista, std::string_view chave, int padrao);
// A bolt count of a support's row (RealInteiro): a count beyond the most holes a row holds, either
// way, ends the drawing (ErroDeConversao naming the key); counts near the 32-bit limits would
// overflow the row's arithmetic.
int32_t ContagemDeParafusos(const vcl::TStrings& lista, std::string_view chave);
int InteiroEstrito(const vcl::TStrings& lista, std::string_view chave);         // ErroDeConversao
double RealEstrito(const vcl::TStrings& lista, std::string_view chave);         // ErroDeConversao
std::string Texto(const vcl::TStrings& lista, std::string_view chave);          // as it stands

// Leg and thickness (mm) of a rolled angle by its exact designation; none when no row matches.
struct MedidasDeCantoneira {
  double aba = 0.0, espessura = 0.0;
};
std::optional<MedidasDeCantoneira> ProcuraCantoneira(std::string_view designacao);

// The designation of a channel connector's bill line: the "conector" text before "Lcs", empty
// when it holds no "Lcs".
std::string PerfilAteLcs(const std::string& conector);

// The count text times the factor, as the bill of materials writes a number of pieces.
std::string MultiplicaQuantidade(std::string_view quantidade, int fator);

// A support plate's thickness "<prefixo>sp_esp": a plate of no thickness (key missing, zero or
// negative) cannot be built, so the drawing ends with ErroDeConversao naming the key.
double EspessuraDaChapaDeApoio(const vcl::TStrings& lista, const std::string& prefixo);

// ---- what the sheet draws and the bill of materials lists alike ----

// A stud bolt of diameter D and height H as the sheets draw it (mm): the shank, D wide, up to
// 0.75 H + 5, and the head, 2 D + 6 wide, from there to H.
struct FormaDoStud {
  double alturaDoFuste = 0.0, larguraDaCabeca = 0.0, alturaDaCabeca = 0.0;
};
FormaDoStud FormaDoStudBolt(double diametro, double altura);
// The mass of one such stud (kg): shank and head as cylinders of steel, 7850 kg/m3.
double MassaDoStudBolt(double diametro, double altura);

// The mass per metre of a channel connector (kg/m): a rolled channel's as its label names it
// ("peso_perf") when above zero, else that of the section the sheet draws ("Conec->d", "Conec->bf",
// "Conec->tf", "Conec->tw" of the rolled channel; "Conec->d", "Conec->b", "Conec->t" of the
// cold-formed one), steel 7850 kg/m3.
double MassaPorMetroDoConectorU(const vcl::TStrings& parametros);

// The mass per metre a designation names (kg/m): the number after its last "x" for the families
// designated by depth and mass ("W 310 x 32.7", "VS 500 x 73"); none for any other.
std::optional<double> MassaDaDesignacao(const std::string& designacao);
// The mass per metre of the solid-web beam (kg/m): the mass its designation "perfil" names, else
// "pesototal" as given when above zero, else that of the section the sheet draws (its area in mm2,
// steel 7850 kg/m3); none when none is there (no mass named, no "pesototal", a section of no area).
std::optional<double> MassaPorMetroDaViga(const vcl::TStrings& parametros, double areaDaSecao);

// Whether the legs of a support's angles on the beam web (or the chord) are bolted: det_config
// "parafusada" exactly "1", as the connection drawings read it; otherwise they are welded.
bool AbasNaAlmaParafusadas(const vcl::TStrings& configuracao);
// The bolts of one support connection with n holes in its row, as the sheet draws them: a plate's
// row through the beam web, n; a pair of angles, n in each outstanding leg against the support and,
// with the legs on the web bolted, n more through both legs and the web between them.
int32_t ParafusosDaLigacao(bool cantoneiras, bool abasNaAlmaParafusadas, int32_t n);

// The bottom chord of a truss Lt long in q panels (mm): it runs m past its first and last bottom
// nodes, which stand half a panel inside the truss's ends. Its start from the truss's left end and
// its length L (q - 1)/q + 2 m, cut to the whole millimetre and centred on the same nodes.
struct BanzoInferiorDaTrelica {
  double inicio = 0.0, comprimento = 0.0;
};
BanzoInferiorDaTrelica BanzoInferior(double Lt, double q, double m);


// ---- truss cross-section: the chords' dimensions ----

// A chord of the truss seen in the cross-section (mm): its centre, outer width and depth, the
// thickness of its legs or flanges T, of its web E, the flange thickness tf of its record, and its
// section kind (0-11) and rotation (0-3).
struct BanzoNoCorte {
  int tipo = 0, rotacao = 0;
  double x = 0.0, y = 0.0;
  double W = 0.0, H = 0.0;
  double T = 0.0, E = 0.0, tf = 0.0;
};

// One linear dimension of a view: type 2 vertical, 3 horizontal; drawn with the swap flag.
struct CotaLinear {
  const char* regra = "";  // the name of the rule that gave it
  int tipo = 0;
  double afastamento = 0.0;
  double x1 = 0.0, y1 = 0.0, x2 = 0.0, y2 = 0.0;
  bool troca = true;
};

// The top chord's dimensions in the cross-section, in drawing order: its width over the connector
// height hc, web, legs, flanges and depth, as its section kind and rotation call for.
std::vector<CotaLinear> CotasDoBanzoSuperiorNoCorte(const BanzoNoCorte& banzo, double hc);
// The bottom chord's, in drawing order: width, web, legs, flanges, depth, the clear distance up to
// the top chord's lower face yInferiorDoSuperior and the truss depth L from its own lower face.
std::vector<CotaLinear> CotasDoBanzoInferiorNoCorte(const BanzoNoCorte& banzo, double yInferiorDoSuperior, double L);
// The x of the stud bolts side by side across a top chord of width W centred on xc: one, two or
// three of them; any other count stands none.
std::vector<double> PosicoesDosStudsNoCorte(double xc, double W, int32_t quantidade);

// ---- truss upper elevation: title, support families, span dimensions, bolt callouts ----

// The title over the truss elevation: name, pieces (cut toward zero) and span in mm, "0.##".
std::string TituloDaTrelica(std::string_view nome, float quantidade, double vaoMm);
// The family code a supporting member is drawn with, by its key's code 0 "PS", 1 "W", 2 "VS";
// another code ends the drawing (ErroDeConversao naming the key).
int FamiliaDoApoio(int32_t codigo, std::string_view chave);
// The horizontal dimensions along the top chord's axis y of a truss drawn from x0 over Lt, its
// supports' axes rE before its left end and rD past its right end, chord depth H: the span between
// the supports' axes, the right end offset, the chain of 2q half panels of the drawn truss
// from its right end leftwards to its left end (the panels of its web) and the left end offset.
std::vector<CotaLinear> CotasDaElevacaoSuperior(double x0, double y, double Lt, double rE, double rD, double H,
                                                double q);
// The first line of a support's bolt callout: bolts per connection (each angle of a pair carries
// its row) and the bolts' diameter, to the hundredth ("0.##": a 3/4" bolt is 19.05).
std::string ChamadaDosParafusos(int32_t n, bool cantoneiras, double diametroDoParafuso);
// The callout's line of the holes those bolts take.
std::string ChamadaDosFuros(double diametroDoFuro);

// ---- truss supporting-beam detail: the chord end's copes, the plate's place, the first diagonal ----

// One truss end at its support as the detail reads it (mm): connection 0 a pair of angles, 1 a
// plate; plate variant; support kind; the supporting member's depth bw, flange bfc and tfc, web tw,
// lower flange tft; the chord depth Ht.
struct PontaNoDetalhe {
  int32_t cantoneira_imagem = 0, single_plate = 0, imagem1 = 0;
  double bw = 0.0, bfc = 0.0, tfc = 0.0, tw = 0.0, tft = 0.0, Ht = 0.0;
};
// How the chord end is cut: the lower flange notched for a wide plate, coped under a supporting
// beam's flange (at its top only, or at the chord's lower face for a plate of variant 1, or at the
// supporting beam's lower flange when that is too shallow to clear the chord), or left whole.
enum class CorteDaPonta { kEntalhe, kRecorteSuperior, kRecorteNaFaceInferior, kRecorteNaMesaInferior, kInteira };
struct RecortesDaTrelica {
  CorteDaPonta corte = CorteDaPonta::kInteira;
  double sup = 0.0, comp = 0.0, inf = 0.0;  // top cope depth, cope length, bottom cope depth
};
// The cut of a chord end; the cope values are those given when the end is not coped.
RecortesDaTrelica RecortesNoDetalhe(const PontaNoDetalhe& ponta, const RecortesDaTrelica& anteriores);

// The plate of a truss end in the detail: its face x, centre y, variant, length and the offset of
// the truss end from the support's reference line. xr the web face of a supporting web, xs the
// plate's face against a column flange, yd the chord axis, yh the centre of a hung bolt row, yw the
// supporting member's mid-depth; L the bolt row, Lp the plate of variants 1 and 2.
struct ChapaNoDetalhe {
  double x = 0.0, y = 0.0;
  int variante = 0;
  double comprimento = 0.0, recuo_apoio = 0.0;
};
struct LugaresDaChapa {
  double xr = 0.0, xs = 0.0, yd = 0.0, yh = 0.0, yw = 0.0, L = 0.0, Lp = 0.0;
  double recuo = 0.0, folgaf2 = 0.0, bw = 0.0;
};
// None for a plate variant or support kind outside the table.
std::optional<ChapaNoDetalhe> ChapaDoDetalhe(int32_t single_plate, int32_t imagem1, bool centrada,
                                             const LugaresDaChapa& lugares);

// The first diagonal of the detail from the top node (xd, yT) towards the bottom node line yB, half
// a panel p along: past 500 mm it stops there, on the same line.
struct DiagonalNoDetalhe {
  double x2 = 0.0, y2 = 0.0;
};
DiagonalNoDetalhe PrimeiraDiagonal(double xd, double yT, double yB, double p);
}  // namespace ac

// The input record, filled once per drawing run by LeParametros. Fields start at 0: the end
// set-backs are written only by the solid-web elevation.
struct CV_AC_det {
  bool apoios_distintos = true;  // "Ap_lado" not exactly "UNICO": keys "Ap_e_" and "Ap_d_"
  int forma_perpendicular = 0;   // steel deck with ribs across the beam
  double conec_H = 0.0, conec_t = 0.0, conec_b = 0.0, conec_d = 0.0, conec_diam = 0.0;
  double conec_bf = 0.0, conec_tf = 0.0, conec_tw = 0.0, conec_lcs = 0.0;
  int32_t c_linha = 0, nconec_linha = 0, nconectores = 0;
  double altura = 0.0, largura_mesa = 0.0, espessura_mesa = 0.0, espessura_alma = 0.0;
  double espessura_mesa_inf = 0.0, largura_mesa_inf = 0.0;
  double vao = 0.0;             // span, mm
  double dis_conectores = 0.0;  // connector spacing, cm
  int32_t tipo_perfil = 0;
  int32_t ap_e_cantoneira_imagem = 0, ap_d_cantoneira_imagem = 0;  // 0 a pair of angles, 1 a plate
  int32_t single_plate = 0;                                        // plate variant 0, 1, 2
  int32_t ap_e_imagem1 = 0;  // 0 web of a supporting beam, 1 web of a column, 2 column flange
  double ap_e_bw = 0.0, ap_e_bfc = 0.0, ap_e_tw = 0.0, ap_e_afast_elev = 0.0, ap_e_afast_apoio = 0.0;
  double ap_e_cant_esp = 0.0;
  double ap_d_bw = 0.0, ap_d_bfc = 0.0, ap_d_tw = 0.0, ap_d_afast_elev = 0.0, ap_d_afast_apoio = 0.0;
  int32_t ap_d_imagem1 = 0;
  double ap_d_cant_esp = 0.0;
};

// Support kinds ("imagem1").
enum TipoDeApoio : int32_t { kApoioAlmaDeViga = 0, kApoioAlmaDePilar = 1, kApoioMesaDePilar = 2 };

// A support member's sizes (mm) as every view reads them from "<prefixo>bw", "bfc", "tfc", "tw",
// "bft" and "tft" ("Ap_" for one description, "Ap_e_" / "Ap_d_" apart).
struct MedidasDoApoio {
  double bw = 0.0, bfc = 0.0, tfc = 0.0, tw = 0.0, bft = 0.0, tft = 0.0;
};
MedidasDoApoio LeMedidasDoApoio(const vcl::TStrings& P, const std::string& prefixo);
// The support kind "<prefixo>imagem1", a strict whole number of TipoDeApoio; another text ends the
// drawing with ac::ErroDeConversao naming the key.
int32_t LeTipoDoApoio(const vcl::TStrings& P, const std::string& prefixo);

// Connector kinds ("Conec->tipo").
enum TipoDeConector : int { kConectorUFormado = 0, kConectorULaminado = 1, kConectorStudBolt = 2 };

// The connector zone of a row: the stretch of top flange between the supports' cuts, drawn from x
// over L (a compressed span draws it shorter than its true length Z), n connectors each e wide
// along the beam.
struct LinhaDeConectores {
  double x = 0.0, L = 0.0, Z = 0.0, e = 0.0;
  int n = 0;
};
// The row laid over its zone: n connectors at one spacing, a whole number of true millimetres (the
// spacing the label reads and the shop marks), the row centred in its zone, so that both ends keep
// the same gap and the connectors stand alike on both sides of the maximum moment. One connector
// stands at the zone's middle.
struct FileiraDeConectores {
  double espacamento = 0.0;  // true mm; 0 for fewer than two connectors
  std::vector<double> x;     // drawn centres
};
FileiraDeConectores ConectoresNaZona(const LinhaDeConectores& linha);
// The connectors of one beam's row along its span: the verification's count for the beam
// ("nconectores"), studs standing as many abreast as the beam's cross-section draws them (one to three;
// one when it draws none), a channel alone in its line. The row, its label and the bill's line then
// count the same pieces.
inline constexpr int32_t kMaisStudsLadoALado = 3;  // a cross-section draws one to three abreast
int ConectoresAoLongoDaViga(int32_t nconectores, int32_t studsLadoALado, bool stud);

// Length of a row of n holes, edge to edge: 2 ab + (n - 1) af, single precision.
float ComprimentoFuracao(float ab, float af, int n);

// The height of the middle of an end connection below a member top face ytop, for a member of
// depth H on a support whose web dimension is bw and flange thickness tfc.
double CotaLigacao(double ytop, double bw, double tfc, double H, bool trelica);

// One support of the solid-web elevation, as its end rule reads it (mm).
struct ApoioDaElevacao {
  int32_t imagem1 = kApoioAlmaDeViga;  // support kind k
  int32_t cantoneira_imagem = 0;       // c: 0 a pair of angles, 1 a plate
  int32_t single_plate = 0;            // sp, for a plate
  double bw = 0.0, bfc = 0.0, tws = 0.0;
  double aT = 0.0;                     // angle thickness
  double h = 0.0;                      // hole: bolt diameter + clearance
};

// What an end rule gives: the end offset o, the loss of drawn beam length dL and of connector
// zone dLc, and whether the end is coped (its zone starts past the cope, cl0 = bfc/2 - tws/2 + 20).
struct ExtremidadeDaElevacao {
  double o = 0.0, dL = 0.0, dLc = 0.0;
  bool recortada = false;
  double recorte = 0.0;  // cl0
};
// The end rule of a support kind and connection, with the clearances F1 and F2 (mm).
ExtremidadeDaElevacao RegraDaExtremidade(const ApoioDaElevacao& apoio, double F1, double F2);

// The lengths along the elevation: the drawn beam Lv and connector zone Lc (the span compressed by
// the length factor s, the end losses true millimetres), the zone's start xc from the beam's left
// end, and the overall length the dimension writes: the true span less both end losses.
struct ComprimentosDaElevacao {
  double Lv = 0.0, Lc = 0.0, xc = 0.0, comprimentoTotal = 0.0;
};
ComprimentosDaElevacao ComprimentosDaViga(double vao, double s, const ExtremidadeDaElevacao& esquerda,
                                          const ExtremidadeDaElevacao& direita);

// The copes of a beam end at its support: the depth of the top cope below the beam's top face, the
// length of the copes from the end, the height of the bottom cope above the bottom face (mm); all
// 0 at a column and at a plate as wide as the supporting flange (the bottom flange is cut instead).
struct RecortesDaPonta {
  double ct = 0.0, cl = 0.0, cb = 0.0;
};

// One end of the solid-web elevation with everything its connection drawings read (mm).
struct PontaDaElevacao {
  ApoioDaElevacao apoio;            // kind, connection, plate arrangement, bw, bfc, tws, aT, h
  double tfc = 0.0, bft = 0.0, tft = 0.0;  // the support member's flanges
  double r = 0.0;                   // bolt radius
  double ab = 0.0, af = 0.0;        // edge distance and spacing of the bolt row
  int n = 0;                        // bolts in the row
  double aL = 0.0;                  // angle leg
  int fa = 0;                       // family of the angle pair: rolled "2LLM" or cold-formed "2L"
  double ts = 0.0;                  // support plate thickness
  int grau = 0;                     // bolt class: 0 "A307", 1 "A325"
  ExtremidadeDaElevacao regra;      // end offset and losses
  double y1 = 0.0;                  // height of the top bolt, in every view of the end
  double yChapa = 0.0, alturaDaChapa = 0.0;  // a support plate's middle and height in the elevation
  RecortesDaPonta recortes;
  std::string perfil;               // the support member's designation (general view)
  int familia = 0;                  // the support member's family (general view)
  // Length of the bolt row: 2 ab + (n - 1) af.
  double Lr() const;
  const char* Parafuso() const { return grau == 0 ? "A307" : "A325"; }
};
RecortesDaPonta RecortesDaExtremidade(const PontaDaElevacao& ponta, double d);

// The beam of the solid-web elevation, its origin (x the drawn beam's left end, y its mid-depth
// line), its drawn length and both ends.
struct GeometriaDaElevacao {
  double x = 0.0, y = 0.0, Lv = 0.0;
  int fam = 0;                      // the beam's family code
  double d = 0.0, bf = 0.0, tf = 0.0, tw = 0.0, bfi = 0.0, tfi = 0.0;
  bool centrada = false;            // bolt groups centred ("Afst_tipo" "0"), else hung As below the top
  double As = 0.0, fp = 0.0, F1 = 0.0, F2 = 0.0;
  int sp = 0;                       // plate arrangement
  PontaDaElevacao esquerda, direita;
  int32_t q = 0;                    // number of equal beams
  std::string nome, perfil, aco;    // the beam's mark, designation and steel
  double S = 0.0;                   // span, mm
  bool iguais = false;              // "Ap_lado" exactly "UNICO"
  ComprimentosDaElevacao comprimentos;  // Lv, the connector zone Lc from xc, the true overall length
};

// ---- the solid-web elevation's outline and labels, general view ----

// The cut of one beam end: the bottom flange cut back over w (a plate of arrangement 2), or copes
// of depth ct at the top and height cb at the bottom over the length cl.
struct RecorteDaPonta {
  bool corteDaMesa = false;
  bool recortes = false;         // a supporting beam's end: copes
  bool inferiorDaChapa = false;  // the bottom cope of a plate of arrangement 1
  double w = 0.0;
  double ct = 0.0, cl = 0.0, cb = 0.0;
};
// The elevation gives a plate of arrangement 1 a bottom cope clear of the support's bottom flange
// and tests the bottom flange alone; the general view tests the support's depth between flanges.
enum class VistaDoRecorte { kElevacao, kVistaGeral };
RecorteDaPonta RecorteDaPontaDaViga(const PontaDaElevacao& ponta, double d, int32_t sp, VistaDoRecorte vista);
// How far the trims of an end reach past the beam end: the flange cut, the top cope and, at the
// right end, the bottom cope (at the left end it reaches the support's bottom flange width + 20).
struct AlcanceDoRecorte {
  double corteDaMesa = 0.0, superior = 0.0, inferior = 0.0;
};

// Loads a member part's family and dimensions (B, t: the second flange) and completes the dimensions
// left zero; the part's other data (holes, outline angles) stay as they were.
void RecarregaMembro(CDPerfil& perfil, int tipo, double d, double bf, double tf, double tw, double B, double t);
// The same on a cleared part.
void CarregaMembro(CDPerfil& perfil, int tipo, double d, double bf, double tf, double tw, double B, double t);
// A cleared part loaded with a pair of angles of leg `aba` and thickness `espessura`, the two angles
// `afastamento` apart (the web they stand on).
void CarregaParDeCantoneiras(CDPerfil& perfil, int tipo, double aba, double espessura, double afastamento);

// Text of the elevation's bolt label: the count (two rows for a pair of angles) and the hole.

// ---- truss model: members, panel geometry, elevation set-up ----

// A truss member's section: its kind 0-11 (how the extents, axis and offsets follow from the five
// dimensions; not a family code), the quarter-turn code 0-3 and the dimensions (mm).
struct BarraTrelica {
  int32_t tipo = 0;
  int32_t rotacao = 0;
  double d = 0.0, bf = 0.0, tf = 0.0, tw = 0.0, B = 0.0;
};

// The section rules of a member record; a kind outside 0-11 gives 0 for every extent, centre and
// offset and the orientation code 0.
double ExtensaoGirada(const BarraTrelica& b);       // T: the extent the quarter turn brings into the plane
double AlturaDaBarra(const BarraTrelica& b);        // extent in the truss plane
double LarguraDaBarra(const BarraTrelica& b);       // extent across the truss plane
double CentroDaBarra(const BarraTrelica& b);        // reference face to axis
double EspessuraDoBanzo(const BarraTrelica& b);     // tf from kind 9 on, else tw
int OrientacaoDaSecao(int tipo, int rotacao);       // orientation code 0-3
// The side view a member loaded in `perfil` is drawn with in the truss plane: its orientation code,
// or, where that view of the member's family spans another width than the member's extent in the
// plane (AlturaDaBarra: a pair of angles given a kind of single sections, whose code shows the pair
// from above), the view turned a quarter that spans it. A member is drawn in the plane at the height
// its section rules give it, the height the nodes, the cuts and the connectors on it are placed by.
int VistaNoPlanoDaTrelica(const CDPerfil& perfil, const BarraTrelica& b);
// The top chord's inner offset and web eccentricity; `familia` is TipoDoPerfil of its designation.
double RecuoDoBanzoSup(const BarraTrelica& b, int familia);
double DesvioDoBanzoSup(const BarraTrelica& b);
// The family a section is drawn with: the welded I families as "CS", "UUE" turned a quarter as "IENR".
int FamiliaDeDesenho(int familia, int rotacao);

// The top chord as the truss elevation reads it.
struct BanzoSuperior {
  double recuo = 0.0, desvio = 0.0;  // RecuoBanzoSup, DesvioBanzoSup
  int familia = 0;                   // drawn family
  double altura = 0.0, largura = 0.0, espessura = 0.0;
  double alma = 0.0;                 // tw + recuo: the gap between a support's two angles
};
BanzoSuperior DadosDoBanzoSuperior(const BarraTrelica& b, int familiaDoPerfil);

// One support end of the truss (mm). imagem1: 0 the web of a supporting beam, 1 the web of a
// column, 2 a column flange; cantoneira_imagem: 0 a pair of angles, 1 a plate.
struct DadosApoio {
  double bw = 0.0, bfc = 0.0, tfc = 0.0, tw = 0.0, bft = 0.0, tft = 0.0;
  int32_t imagem1 = 0;
  int32_t cantoneira_imagem = 0;
  double sp_esp = 0.0;
  double raio_parafuso = 0.0;
  std::string nome_parafuso;  // "A307" or "A325"
  double ab_parafuso = 0.0, af_parafuso = 0.0, num_parafuso = 0.0;
  std::string medida_cantoneira;
  int familia_cantoneira = 0;  // 26 rolled pair, 5 cold-formed pair
  double cant_aba = 0.0, cant_esp = 0.0;
  double recuo = 0.0;          // support's reference line to the truss end
  double folga = 0.0;          // length the drawn truss loses at this end
  double folga_conectores = 0.0;  // length the connector run loses at this end
  bool recortes_nulos = false;    // a plate as wide as the supporting flange: no copes at this end
  // Written by the elevation for the later views: the top hole's height, the copes of the chord
  // end (top depth, length, bottom height; 0 where not coped), the bolt grade.
  double y_furo = 0.0;
  double recorte_sup = 0.0, recorte_comp = 0.0, recorte_inf = 0.0;
  bool parafuso_a325 = false;
  double DiametroFuro(double folga_p) const { return 2.0 * raio_parafuso + folga_p; }
};

// The working values of the truss elevation, read once from the parameter list P and the settings
// C: the truss is drawn from x0 to x0 + comprimento_trelica, the connector run starts
// inicio_conectores past x0 and is comprimento_conectores long. The truss's true length is
// comprimento_real_trelica: the span, not compressed, less both ends' allowances.
struct ArranjoDaTrelica {
  int32_t quantidade = 0;
  double afst_sup = 0.0;
  bool apoios_distintos = true;
  double vao = 0.0;
  double comprimento_trelica = 0.0, comprimento_conectores = 0.0, inicio_conectores = 0.0;
  double comprimento_real_trelica = 0.0;
  std::string nome;
  double folga_p = 0.0, folgaf1 = 0.0, folgaf2 = 0.0;
  int32_t single_plate = 0;
  BanzoSuperior banzo;
  DadosApoio apoio_e, apoio_d;
};
// A support kind, connection or plate variant outside its values, or an angle missing from the
// table without typed dimensions, ends the drawing with ac::ErroDeConversao; so does a support
// kind that is no whole number.
ArranjoDaTrelica MontaArranjoDaTrelica(const vcl::TStrings& P, const vcl::TStrings& C, double fatorDeComprimento,
                                       const BarraTrelica& banzoSup);

// The x of each vertical from the truss's left end, panels `painel` long: for "Modelo" "3" one at
// each interior top node, for the others one at every interior node of both chords (whole
// counters against the real panel count q). The drawing and the bill count them by this rule.
std::vector<double> PosicoesDosMontantes(const std::string& modelo, double q, double painel);

class CAcVuzarodmento : public CVuzarodmento {
 public:
  // One line of the bill of materials.
  struct LMaterial {
    int32_t quant = 0;
    std::string perfil;     // designation; first key of the merge
    std::string descricao;
    double compr = 0.0;     // mm; second key of the merge
    double peso = 0.0;      // kg for one beam
    bool principal = false; // moved to the top of the table
    bool semPeso = false;   // the weight is not known: its cell stays empty
  };

  CAcVuzarodmento();
  ~CAcVuzarodmento() override;

  // The drawing run: det_config.txt, the input record, the scale, the model's drawings, the bolt
  // lines and the bill of materials, then the sheet is saved. A failed conversion ends it with
  // ErroDeConversao, unsaved, keeping what was drawn.
  void Vuzarodr() override;
  void Limpa() override;

  // The settings file: ArquivoDeConfiguracao when set, else det_config.txt in the host program's
  // folder (name without regard to case).
  std::filesystem::path CaminhoDaConfiguracao() const;
  // Reads the settings file, UTF-8 or Windows-1252. A missing file raises the file-open error.
  void CarregaConfiguracao();
  void LeParametros();
  void DefineEscala();

  // ---- drawing helpers ----
  void EscreveRotulo(double x1, double y1, double x2, double y2, const std::string& texto1, const std::string& texto2,
                     double altura, int lado, int cor);
  void EscreveRotuloDuplo(double x1, double y1, double x2, double y2, const std::string& texto1,
                          const std::string& texto2, const std::string& texto3, double altura, int lado, int cor);
  // How far from its leader's end a label EscreveRotulo writes reaches, left on side (lado) 0, right on
  // any other: the leader's note or the second line, whichever is longer, as the stroke font draws them.
  static double AlcanceDoRotulo(const std::string& texto1, const std::string& texto2, double altura, int lado);
  void LinhaEixo(double x1, double y1, double x2, double y2);
  void DesenhaFolga(double x, double y, double t, double r);
  void CotasSeguidas(double xh, double yTop, double xEdge, double yFirst, double yEnd, double s, int n, int swap);
  void CotasFuracao(double xh, double yTop, double xEdge, double yFirst, double yEnd, double s, int n, int tipo);
  // A position of a chain of dimensions along the span: where it is drawn, and where it stands on
  // the beam at true size (the x it has with the span uncompressed).
  struct PosicaoNaCadeia {
    double desenhada;
    double verdadeira;
    bool operator==(const PosicaoNaCadeia&) const = default;
  };
  // Sorted by the drawn x, equal positions kept in their order.
  static void OrdenaPosicoes(std::vector<PosicaoNaCadeia>& lista);
  // The texts of the links of a chain through the sorted positions, in true millimetres: each the
  // rounded true distance of its end from the first position less that of its start, so the
  // texts add up to the chain's overall whatever the compression.
  static std::vector<std::string> TextosDaCadeia(const std::vector<PosicaoNaCadeia>& posicoes);
  static double CentroFuracao(double espacamento, int n, double inicio);
  double CotaLigacao(double ytop, double bw, double tfc) const;  // solid web: "Edit8->altura"; truss: the top chord
  // The n holes of a plate of thickness t seen edge-on: its face the vertical line x, the plate on
  // the +x side for lado 0, the first hole e below y and the others s apart, bolt radius r; the
  // bolts through the part of width g against it when det_config "parafusada" is "1" and
  // semParafuso is 0. "folga_p" is read strictly. f, l and p do not enter the drawing.
  void DesenhaFuros(double x, double y, double f, double t, double e, double s, double l, double r, int n, double g,
                    int lado, int p, int semParafuso);
  // The mark of a hole diameter d: kind 0 a bracket between two hole columns, any other kind the
  // hole's leader with its bolt's diameter and grade (grade 0 "A307", else "A325").
  // Returns the height the mark's texts reach.
  double MarcaDiametroFuro(double x1, double y1, double x2, double y2, double d, int grau, int tipo);

  // ---- shear connectors ----
  void DesenhaConector(double x, double y, double L, int vista, int rotulo, int lista);
  void DesenhaLinhaULaminado(double x, double y, double L, int rotulo, int lista);
  void DesenhaLinhaStudBolt(double x, double y, double L, int rotulo, int lista);
  void DesenhaLinhaUFormado(double x, double y, double L, int rotulo, int lista);
  void DesenhaStudBolt(double x, double y, double diametro, double altura, int corDaCamada, int fechado, int eixo,
                       int opcao);

  // ---- bill of materials ----
  void AdicionaParafusos();
  void ListaMaterial();
  // The sheet's border around everything drawn (after the bill of materials).
  void DesenhaBordaDaFolha();
  void ListaMaterialTrelica();  // weights "0.#", in the order the lines were made
  static void JuntaLinhasIguais(std::list<LMaterial>& linhas);
  static void PrincipaisPrimeiro(std::list<LMaterial>& linhas);
  static double PesoChapa(double a, double b, double c);
  static double PesoCantoneiras(double a, double b, double c);

  // ---- support views (angle cleats, support plate, two alike supports) and supported beams ----
  // Which support a set of views stands for.
  enum LadoDoApoio : int { kApoioEsquerdo = 0, kApoioDireito = 1, kApoiosIguais = 2 };
  // Height along the bolt row and width of a support plate of variant p; none for a variant that
  // is not drawn. L is the hole row's length, K the clearance at the beam end.
  struct MedidasDaChapaDeApoio {
    double altura = 0.0, largura = 0.0;
  };
  static std::optional<MedidasDaChapaDeApoio> ChapaDeApoio(int p, double L, double bw, double tfc, double bfc,
                                                           double K);
  // The bill lines of the support pieces of one beam: `pares` pairs of cleats of length L, or
  // `chapas` plates.
  static LMaterial LinhaDasCantoneirasDeApoio(double a, double t, float L, int pares);
  static LMaterial LinhaDaChapaDeApoio(const MedidasDaChapaDeApoio& chapa, double tp, int chapas);
  // The views of both supports beside the elevation and their bill lines: one set standing for
  // both ends when the supports are alike ("Ap_lado" "UNICO").
  void DesenhaApoios(const GeometriaDaElevacao& g);
  void DesenhaApoioCantoneiras(const GeometriaDaElevacao& g, const PontaDaElevacao& a, LadoDoApoio lado);
  void DesenhaApoioChapa(const GeometriaDaElevacao& g, const PontaDaElevacao& a, LadoDoApoio lado);
  // The beams that rest on this one, in the general view at (x, y), the elevation and the plan.
  // The axis of a supported beam at A from the left support's reference line, the beam's left end
  // o beyond that line and lengths along the span drawn times s, from the view's origin X0.
  static double EixoDaVigaApoiada(double X0, double A, double o, double s);
  // Where each supported beam's title or label ends (it stands left of that x, its `larguras` wide), by
  // the beams' axes: at its axis, or `folga` past the end of the text left of it when that would reach it.
  static std::vector<double> FinsDosTextosDasVigasApoiadas(const std::vector<double>& eixos,
                                                          const std::vector<double>& larguras, double folga);
  // Where each supported beam's label goes, by the beams' axes and how far each label reaches left and
  // right of its leader's end: at its axis on the left (lado 0); when that would run it into the label
  // left of it, on the right (lado 1) of its axis or `folga` past that label's end, whichever is further,
  // its leader slanting away from its own note.
  struct LugarDoRotulo {
    double x = 0.0;
    int lado = 0;
  };
  static std::vector<LugarDoRotulo> LugaresDosRotulosDasVigasApoiadas(const std::vector<double>& eixos,
                                                                      const std::vector<double>& aEsquerda,
                                                                      const std::vector<double>& aDireita,
                                                                      double folga);
  void DesenhaVigasApoiadas(double x, double y);
  // How far above the line y that DesenhaVigasApoiadas draws them at the supported beams' labels reach.
  double AlcanceDosRotulosDasVigasApoiadas() const;
  // The height of the connectors on the beam's top (0 for a kind the drawing does not know).
  double AlturaDoConector() const;
  // The lowest chain line of the bottom chord in the elevation of a truss drawn from (x0, y0).
  double CadeiaMaisBaixaDoBanzoInferior(double x0, double y0) const;

  // Scales of the dimensions: main and detail.
  static constexpr int kEscalaCotas = 10;
  static constexpr int kEscalaCotasDetalhe = 7;

  vcl::TStrings Configuracao;      // det_config.txt
  std::string ArquivoDeConfiguracao;  // when set, the settings file read instead of the host's
  std::vector<PosicaoNaCadeia> Posicoes;  // positions of the elevation's chain
  double ComprimentoDesenhado = 0.0;
  double ComprimentoVerdadeiro = 0.0;  // the beam's length at true size (ComprimentoDesenhado uncompressed)
  double DeslocamentoEsquerdo = 0.0;
  double RecorteInferior = 0.0;
  double Escala = 1.0;             // length factor along the span (1 or less)
  double VaoMm = 0.0;
  double ZonaConectoresDesenhada = 0.0;
  double ZonaConectores = 0.0;     // the real length a connector row stands for
  // The true spacing of the last connector row drawn (mm), which the cross-section's label reads too;
  // 0 before a row is drawn.
  double EspacamentoDaFileira = 0.0;
  double ReducaoVao = 0.0, VaoTotal = 0.0, VaoDesenhado = 0.0;
  int EscalaCotas = kEscalaCotas;
  int EscalaCotasDetalhe = kEscalaCotasDetalhe;
  CDPerfil PerfilAuxiliar;         // the support part
  std::list<LMaterial> Materiais;
  CV_AC_det Dados;

  // ---- solid-web elevation: title, outline, connectors, end labels, bolt labels; dimension
  // chain; cross-section; general view ----
  void DesenhaElevacao(double x, double y);
  void TituloEContornoDaElevacao(const GeometriaDaElevacao& v);
  void ConectoresERotulosDaElevacao(const GeometriaDaElevacao& v);
  void RotulosDosParafusosDaElevacao(const GeometriaDaElevacao& v);
  // The x of the left end's bolt label's leftmost text (the beam's end when the label stands at the right).
  double InicioDoRotuloDosParafusosEsquerdo(const GeometriaDaElevacao& v) const;
  // The x of the right end's bolt label's rightmost text (the beam's end without a label there).
  double FimDoRotuloDosParafusosDireito(const GeometriaDaElevacao& v) const;
  void CotasElevacao(double x, double y);
  void DesenhaSecaoViga(double x, double y);
  void DesenhaVistaGeral(double x, double y);
  // Trims the member drawn between the two markers inside the rectangle of two corners.
  void RecortaMembro(vxDbObject* antes, vxDbObject* depois, double x1, double y1, double x2, double y2);
  // The beam's title (name, count, span) and its designation line above it.
  void TituloDaViga(const GeometriaDaElevacao& v);
  // Cuts one end of the beam drawn between the markers at xp (sentido +1 the left end, -1 the
  // right end): the bottom flange cut back, or the copes, with their lines.
  void DesenhaRecorteDaPonta(vxDbObject* antes, vxDbObject* depois, const RecorteDaPonta& r,
                             const GeometriaDaElevacao& v, const PontaDaElevacao& ponta, double xp, double sentido, const AlcanceDoRecorte& alcance);

  // ---- support angle detail, web-side bolt column, beam-end plate ----
  // The detail of a support's pair of angles centred on (x, y): the pair in side view, both legs
  // face-on with their n holes (edge distance e, spacing s, bolt radius r), the title of the
  // support (lado 0 left, 1 right, any other both), count, designation, length and steel texts,
  // the dimensions and the hole mark (grade 0 "A307", else "A325"). The designation does not enter
  // the drawing. Leaves layer "0" current.
  void DesenhaDetalheApoio(double x, double y, double e, double s, double a, double t, double r, int n,
                           const std::string& designacao, int lado, int grau);
  // A column of n holes face-on on the axis x, the first e below y, s apart, hole radius
  // rb + fp/2; the bolts cut through the part of thickness tb beside the web (axis xw, thickness
  // tw) on the side lado, unless semParafuso or the connection is welded; with cotas, the spacing
  // dimensions at xd (offset h/2) and, with fechamento, the closing one down to the connected
  // part's edge (height hc; centred group of edge distance e2 when "Afst_tipo" is "0"). Sets no layer.
  void DesenhaLigacaoAlma(double x, double y, double e, double rb, double fp, int n, double e2, double s, bool cotas,
                          double h, double xd, int lado, double hc, double tb, double xw, double tw, bool semParafuso,
                          bool fechamento);
  // The plate of one beam end in one view: it extends from the face x towards +x (lado 0) or -x
  // (lado 1), centred on y with height h; arrangement tipo 0 plain, 1 and 2 with the corners at x
  // cut by c, width g b/2 + F1 (g 2 for arrangement 2, else 1). Holes: kind 0 the first e below the
  // plate top, kinds 1 and 2 centred on y ("Afst_tipo" "0") or "Afst_sup" below the level
  // y + profundidade/2. Contorno 1 draws the outline; vista 3 adds its dimensions, thickness label
  // tp, axes and hole mark. An arrangement other than 0, 1, 2 ends the drawing (ac::ErroDeConversao).
  // p and the four reals do not enter the drawing.
  void DesenhaLigacaoExtremidade(double x, double y, int tipo, double b, double e, double s, double h, double r, int n,
                                 int lado, double profundidade, double c, int contorno, int vista, int p, double r1,
                                 double r2, double r3, double r4, double tp, int grau);
  // The heights of the n holes DesenhaLigacaoExtremidade draws on a plate of arrangement tipo centred on
  // y with height h, top to bottom.
  std::vector<double> AlturasDosFurosDaChapa(double y, int tipo, double e, double s, double h, int n,
                                             double profundidade) const;

  // ---- elevation end connections, plan view ----
  // The beam and both ends as the elevation at (x, y) reads them from the parameter and settings
  // lists; a support kind, connection or plate arrangement outside its list, or an angle missing
  // from the table, ends the drawing (ac::ErroDeConversao).
  GeometriaDaElevacao LeGeometriaDaElevacao(double x, double y) const;
  // Both ends' connections in the elevation: the angle pair with its hole row, or the plate's
  // holes, the bolt row's dimension chain and the weld mark or gauge. Stores the left end offset.
  void DesenhaLigacoesDaElevacao(const GeometriaDaElevacao& g);
  // The plan 1500 below the elevation: the beam from above, the angle pairs in section with a bolt
  // through each leg, or the plate's hole through the web, with their gauge dimensions.
  void DesenhaPlantaDaViga(const GeometriaDaElevacao& g);
  // ---- truss model: members, panel geometry, small drawings shared by its views ----
  enum IndiceDeBarra : int { kBanzoSuperior = 0, kBanzoInferior = 1, kDiagonal = 2 };
  void LeBarrasTrelica();
  void GeometriaTrelica();
  // The members' bill lines, after the set-up of the drawn truss (PreparaArranjoTrelica): each
  // member at the length of the panels the elevation draws.
  void MaterialDasBarrasDaTrelica();
  bool TrelicaComMontantes() const;  // "Modelo" above "1" byte-wise ("2", "3", "10")
  // The truss model's views, in their order.
  void DesenhaTrelica();
  const BarraTrelica& Barra(int indice) const;  // 0 top chord, 1 bottom chord, any other the diagonal
  double AlturaBarra(int indice) const;
  double LarguraBarra(int indice) const;
  double CentroBarra(int banzo) const;        // banzo 0 the bottom chord, any other the top chord
  double EspessuraBanzo(int banzo) const;     // banzo 0 the top chord, any other the bottom chord
  double EspessuraAlmaBanzo(int banzo) const; // the same
  static int OrientacaoBarra(int tipo, int rotacao) { return OrientacaoDaSecao(tipo, rotacao); }
  static int FamiliaDesenho(int familia, int rotacao) { return FamiliaDeDesenho(familia, rotacao); }
  double RecuoBanzoSup() const;
  double DesvioBanzoSup() const;
  // How far the bottom chord runs past its end nodes: 1.5 times the diagonal's larger extent.
  double ProlongamentoBanzoInferior() const;
  // A chord's section (banzo 0 top) drawn with that family at (x, y), turned by the code.
  void DesenhaSecaoBanzo(int banzo, int familia, double x, double y, int codigo, int tipo);
  // One profile of a paired chord section, moved from (x, y) by B/2 + bf/2 towards the side.
  void DesenhaMeiaSecaoBanzo(int banzo, int familia, double x, double y, int lado, int tipo);
  // A level line from (x, yBase + 10) k (yTop - yBase - 10) long, then a line up to yTop as far again.
  void LinhaQuebrada(double x, double yBase, double yTop, double k);
  // Trims the lines drawn between the markers where they run into the top chord at (x, y).
  void RecortaBanzoSup(vxDbObject* depois, vxDbObject* ate, double x, double y);
  // The two web strips under the top chord at x (chord axis yChord) down to yNivel.
  void DesenhaAbasBanzoSup(double x, double yBanzo, double yNivel);
  // The connectors' bill line of the truss beam.
  void MaterialConectoresTrelica();
  // The channel connectors of the beam ("nconectores"), each of its length "Conec->Lcs"
  // (ac::MassaPorMetroDoConectorU).
  double PesoDosConectores() const;
  // The studs of the beam ("nconectores"), each by its own volume (ac::MassaDoStudBolt).
  double PesoDosStuds() const;

  // ---- truss model: the web and the bottom chord in elevation ----
  // The panels of one elevation at (x0, y0), y0 the top chord's axis (mm): the span S, the drawn
  // truss length and each end's gap, the panel count n, panel p and half panel h, the depth L, the
  // chords' depths and axis distances (ct top, cb bottom), the top node line Yt, bottom node line
  // Yb and the bottom chord's axis Yc.
  struct PainelDaTrelica {
    double x0 = 0.0, y0 = 0.0, S = 0.0, comprimento = 0.0, eE = 0.0, eD = 0.0;
    double n = 1.0, p = 0.0, h = 0.0, L = 0.0, Ht = 0.0, Hb = 0.0, ct = 0.0, cb = 0.0;
    double Yt = 0.0, Yb = 0.0, Yc = 0.0;
    // The levels the web members are drawn between, short of the chords: a vertical is cut and
    // billed this long, yAlma2 - yAlma1.
    double yAlma1 = 0.0, yAlma2 = 0.0;
    // A diagonal as it is drawn, cut and billed (mm): its ends cut parallel to the chords at yAlma1
    // and yAlma2, so every edge of the drawn section that runs from one level to the other, the
    // longest edge a shop saws to, is as long as the axis between them; 0 where the stops leave
    // nothing of the web.
    double DiagonalCortada() const;
    // Nothing of the web stands left of xAlmaE or right of xAlmaD: the end connections' room.
    double xAlmaE = 0.0, xAlmaD = 0.0;
    // The node-to-node axis of the diagonal j along the truss (0 the first, from the top node at x0
    // down), {x1, y1, x2, y2}: the even ones down from a top node, the odd ones up to the next.
    std::array<double, 4> Diagonal(int j) const;
    // The diagonal j as it is drawn, cut and billed (mm), its section `largura` wide about its axis:
    // the longest of its two outer edges between the web's levels and its ends xAlmaE and xAlmaD.
    // An end diagonal whose edges run past an end is cut there, square to the chords, and comes out
    // shorter than DiagonalCortada(); 0 where nothing of it stays.
    double DiagonalCortada(int j, double largura) const;
  };
  PainelDaTrelica Painel(double x0, double y0) const;
  // The same panels over the truss's true length (the span not compressed), as the bill reads them.
  PainelDaTrelica PainelReal() const;
  void DesenhaDiagonais(double x0, double y0);
  void DesenhaMontantes(double x0, double y0);
  void DesenhaBanzos(double x0, double y0);
  // The set-up of the truss elevation, made once before the truss drawings.
  void PreparaArranjoTrelica();

  // ---- truss model: the elevation between the supports ----
  // The lower elevation at (x0, y0), y0 the top chord's axis: the truss from x0 to
  // x0 + comprimento_trelica, its chord ends, connections, connectors, notes and dimensions.
  void DesenhaElevacaoTrelica(double x0, double y0);
  // The levels of the elevation: the truss ends xL, xR, the chord's faces, whether the connections
  // are centred ("Afst_tipo" "0") and whether they are welded ("parafusada" "0").
  struct ElevacaoDaTrelica {
    double x0 = 0.0, y0 = 0.0, xL = 0.0, xR = 0.0, Ht = 0.0, ytop = 0.0, ybot = 0.0;
    bool afstZero = false, soldada = false;
  };
  ElevacaoDaTrelica ElevacaoEm(double x0, double y0) const;
  static int ParafusosDaPonta(const DadosApoio& a);   // the bolt count cut toward zero
  static double FileiraDaPonta(const DadosApoio& a);  // the bolt row's length
  // The top hole of an end's row in the elevation whose top chord's axis stands at y0: where its bolt
  // callout stands.
  double FuroSuperiorDaPonta(const DadosApoio& a, double y0) const;
  // The mid-depth of an end's supporting member, whose top stands level with the chord's top ytop.
  static double MeioDoApoio(const DadosApoio& a, double ytop);
  // The centre height of an end's plate, by its arrangement, support and "Afst_tipo": the one height
  // the elevation and the support section draw the plate (and so its holes) at.
  double CentroDaChapaDaPonta(const ElevacaoDaTrelica& g, const DadosApoio& a) const;

  BarraTrelica banzo_sup, banzo_inf, diag, mont;
  ArranjoDaTrelica Arranjo;
  double altura_trelica = 0.0;  // mm
  double q_modulos = 1.0;       // panels

  // ---- truss upper elevation: top chord, supports, end connections, connectors, dimensions ----
  // At (x0, y0), x0 the drawn truss's left end and y0 its top chord's axis. A support kind,
  // connection, plate variant or supporting-member code outside its values, or a bad text where a
  // strict conversion reads, ends the drawing (ac::ErroDeConversao).
  void DesenhaApoiosTrelica(double x0, double y0);
  // The drawing family of a support member, its "<prefixo>tipo_perfil" ("PS", "W", "VS").
  int FamiliaDoPerfilDeApoio(const std::string& prefixo) const;


  // ---- truss lower elevation: bolt callouts, chord-end plan, support sections, supporting-beam detail ----
  // The stages after the elevation proper, at its origin (x0 the drawn truss's left end, y0 its top
  // chord's axis), reading the set-up and what the elevation left in each end.
  // Each support's bolt callout, and 1500 below the truss the top chord from above with the angle
  // sections or the plate bolt at its ends; leaves the member part holding the top chord.
  void DesenhaChamadasEPlantaTrelica(double x0, double y0);
  // Beside the elevation, a section through each support (one for both with one description) with
  // the angles or the plate, below it the angle detail or the plate detail, and the bill line of
  // the support elements.
  void DesenhaSecoesDeApoioTrelica(double x0, double y0);
  // The left (or only) support's detail: a piece of the top chord with its cut, the connection
  // with its dimensions and the first diagonal. Writes the drawn length and the end's offset.
  void DesenhaDetalheDaVigaDeApoio(double x0, double y0);

  // ---- truss cross-section "CORTE 1-1" ----
  // The section at (x0 + span + 1500, y0), y0 the top chord's axis: both chords with their
  // dimensions, the connectors with their label, the web members end-on and the titles.
  void DesenhaCorteTrelica(double x0, double y0);
  // A chord's section at (xc, y): "UUE" as its two lipped channels, welded I families as "CS".
  void DesenhaSecaoNoCorte(int banzo, double xc, double y);
  ac::BanzoNoCorte BanzoNoCorte(int banzo, double xc, double y) const;
  void DesenhaCotasNoCorte(const std::vector<ac::CotaLinear>& cotas);
  // The connectors across the top chord (upper face yu, width Wt), channel length Lcs, spacing mm.
  void DesenhaConectoresNoCorte(double xc, double y0, double yu, double Wt, double Lcs, double passo);

  // ---- truss support sections: the bill lines of the support angles and plates ----
  // The line of a support's angle pair (leg a, thickness t, bolt row length L), or of its plate
  // (w x l x t); one description of both supports lists and weighs the elements of both.
  static LMaterial MaterialCantoneirasDeApoio(double a, double t, float L, bool ambosOsApoios);
  static LMaterial MaterialChapaDeApoio(double w, double l, double t, bool ambosOsApoios);
 private:
  struct DadosDoConector;
  // The table "LISTA DE MATERIAL" below and right of the drawing, after merging equal neighbours:
  // the pieces of the order ("Quantidade" beams, marked "(Qx)" in its title), weights in that format.
  void DesenhaListaMaterial(bool principaisPrimeiro, const char* formatoDoPeso);
  // Loads the member part with a section of that family; PreparaBarra with the family the
  // designation under `chave` is drawn with, and gives the view that draws it in the truss plane.
  void CarregaSecao(const BarraTrelica& b, int familia);
  int PreparaBarra(const BarraTrelica& b, const char* chave);
  // The width the diagonal's section is drawn in the truss's elevation (mm).
  double LarguraDaDiagonalNaElevacao();
  void RotuloDaBarra(double x1, double y1, double x2, double y2, const char* chave);
  void RecortaNosBanzos(vxDbObject* depois, vxDbObject* ate, const PainelDaTrelica& g);
  void DesenhaElevacaoDaTrelica(double x0, double y0);
  void RecortaPontaDoBanzo(const ElevacaoDaTrelica& g, DadosApoio& a, bool direita, vxDbObject* primeiro,
                           vxDbObject* ultimo);
  void LigacaoDaPonta(const ElevacaoDaTrelica& g, const DadosApoio& a, bool direita);
  void NotasEComprimentoDaTrelica(const ElevacaoDaTrelica& g);
  void CotasDosRecortes(const ElevacaoDaTrelica& g, const DadosApoio& a, bool direita);
  void DesenhaLinhaDeConectores(TipoDeConector tipo, double x, double y, double L, int rotulo, int lista);
  void AdicionaLinhaDosConectores(const DadosDoConector& c, const std::string& perfil);
  // The studs the beam's cross-section draws abreast: "nconec_linha" under a solid web, the truss's
  // "Conec->c_nervura".
  int32_t StudsLadoALado() const;
  void ExigeFileiraNaZona(const LinhaDeConectores& linha);
  void LeApoio(std::string_view prefixo, double& bw, double& bfc, double& tw, int32_t& imagem1);
  double EspessuraDaCantoneira(std::string_view prefixo) const;
  bool Solida() const;  // "Modelo" exactly "0"
};

}  // namespace pelvarn
