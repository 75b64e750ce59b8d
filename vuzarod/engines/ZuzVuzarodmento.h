#pragma once
// The connection detailing engine: turns one connection form of the main program into its shop
// drawing. The engine is given the caller's form and value block, chooses the drawing routine by
// the form's name (Vuzarodr) and the routine reads the form's controls by name and the value
// block by cell, fills the engine's parts, draws the views, dimensions and titles, and saves the
// drawing. The helpers below (plates with their bolt marks, view titles, angle piece details,
// holes registered once and drawn by group, the cope clearances of vuzarod.ini) are what every
// connection drawing is built from.
//
// Lengths are millimetres at full size; text heights suit a plot at 1:10. A helper leaves the
// current layer where its last step set it: callers set their layer again before drawing on.

#include <array>
#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "app/checks/FurosNoGousset.h"
#include "app/core/ValoresEntrada.h"
#include "vuzarod/engines/Ponto3D.h"
#include "vuzarod/engines/Vuzarodmento.h"
#include "vuzarod/parts/DChapa.h"
#include "vuzarod/parts/DChumbador.h"
#include "vuzarod/parts/DPerfil.h"

namespace pelvarn {
// Every connection sheet is plotted at 1:10 ("ESC.: 1:10" under its titles).
inline constexpr double kEscalaDaFolha = 10.0;
}  // namespace pelvarn

namespace pelvarn::vcl {
class TControl;
}

namespace pelvarn {

struct vxPoint2;
class vxDbObject;

// The engine's message boxes.
inline constexpr const char* kMensagemLigacaoNaoReconhecida = "A ligação solicitada não foi reconhecida.";

// A drawing that cannot go on: a control that the routine reads directly is missing from the
// caller form. It ends the drawing; the entry point tells the user.
class FalhaNoDesenho : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The detail of one angle piece (DesenhaPeca), taken by value.
struct DetalheDePeca {
  double x = 0.0, y = 0.0;  // reference point (top of the piece, between the two views)
  double L = 0.0;           // piece length
  CDPerfil* perfil = nullptr;         // leg width d, thickness tw, designation, steel
  std::string marca;
  double g = 0.0;    // hole gauge from the outer edge of a leg
  double e = 0.0;    // top end of the piece to the first hole
  double s = 0.0;    // hole spacing
  double phi = 0.0;  // hole diameter
  int n = 0;         // number of holes
  int abas = 0;      // kAbaPrimeira, kAbaSegunda or both
  std::string parafuso;
  double diametroParafuso = 0.0;

  static constexpr int kAbaPrimeira = 1;
  static constexpr int kAbaSegunda = 2;

  // The loose angle "A" of a pair of web cleats at (x, y): n holes of diameter phi, e2 from its
  // top and s apart, e1 from the leg edges; in the support-side leg, and in the beam-side leg too
  // when the cleats are bolted to the beam web.
  static DetalheDePeca CantoneiraDeAlma(double x, double y, double L, CDPerfil* cantoneira, double e1, double e2,
                                        double s, double phi, int n, bool parafusadaNaViga, std::string parafuso,
                                        double diametroParafuso) {
    DetalheDePeca p;
    p.x = x;
    p.y = y;
    p.L = L;
    p.perfil = cantoneira;
    p.marca = "A";
    p.g = e1;
    p.e = e2;
    p.s = s;
    p.phi = phi;
    p.n = n;
    p.abas = parafusadaNaViga ? kAbaPrimeira | kAbaSegunda : kAbaSegunda;
    p.parafuso = std::move(parafuso);
    p.diametroParafuso = diametroParafuso;
    return p;
  }
};

// A beam, inclined to a column, welded to an end plate bolted to the column flange (lfce,
// fvprig): what the face, side and top views of both drawings share.
struct VistasDaChapaDeTopo {
  double alfa = 0.0;            // rad
  double t = 0.0;               // plate thickness
  double yPlaca = 0.0;          // the plate's centre in the face and side views
  double yRotuloDaChapa = 0.0;  // the plate's top corner for its label
  double larguraDaChapa = 0.0;
  double soldaDaAlma = 0.0;
  std::optional<double> soldaDaMesa;  // drawn when given
  bool soldaDaMesaDosDoisLados = false;  // the flange's fillets on both its faces, or on one
  double rotuloDaViga = 0.0;    // where the beam's title stands along the beam, per L
  double gabarito = 0.0;        // horizontal distance between the hole columns

  struct Geometria {
    double m = 0.0, L = 0.0;      // the larger depth, the half length of the members drawn
    double yb = 0.0;              // shift of the beam's cut so that its top stays at d/2
    double xLado = 0.0, xTopo = 0.0, yTopo = 0.0, xDoDetalhe = 0.0;  // view origins
    double xDaFace = 0.0;         // the plate's outer face in the side and top views
    double offsetDasFileiras = 0.0, xDasFileiras = 0.0;  // hole rows of the face view
  };
  Geometria Calcula(const CDPerfil& pilar, const CDPerfil& viga) const;
};

class CZuzVuzarodmento : public CVuzarodmento {
 public:
  CZuzVuzarodmento();
  ~CZuzVuzarodmento() override;

  // The dispatcher: the caller form's name up to its first "_", compared exactly with the keys
  // of the routine table. A name no row holds shows kMensagemLigacaoNaoReconhecida and draws and
  // saves nothing.
  void Vuzarodr() override;
  void Limpa() override;

  // The key of a form name (the text before the first underscore).
  static std::string ChaveDoFormulario(std::string_view nomeDoFormulario);
  // Whether a key names a drawing of the routine table.
  static bool TemDesenho(std::string_view chave);

  // ---- the drawing routines
  void VuzarodTala();                    // flig3: single web cleat
  void VuzarodCantoneirasVigaPilar();    // flig5: double web cleats, beam to column
  void VuzarodCantoneirasVigaViga();     // flig5vv: double web cleats, beam to beam
  void VuzarodChapaTopo();               // flig7: extended end plate
  void DesenhaLfce();                    // lfce: flexible end plate
  void DesenhaFvprig();                  // fvprig: rigid end plate
  // beam_column
  void DesenhaLvps();                    // lvps: welded beam-column
  void DesenhaLvpt();                    // lvpt: T-stub beam-column
  // composite
  void VuzarodLigacaoMista();            // fligt: composite connection

  // ---- tension-member splice (femt)
  void VuzarodEmendaTracao();  // femt: sets its detail code, then DesenhaFemt
  // Reads the form into the profile, the plate with the holes of its layout and the rib, draws
  // the views (DesenhaVistasFemt) and saves the sheet.
  void DesenhaFemt();
  // The title, end view, plate "A", both side views and rib "B": views dx apart across and dy
  // down, member pieces P long, holes of diameter D.
  void DesenhaVistasFemt(double dx, double dy, double P, double D);
  // The leg of the member's fillets on its end plate as the verification takes it, by family.
  double PernaDaSoldaDoPerfil(int familia) const;

  // The views of an end plate on a column flange (column Perfil, beam PerfilA, plate Chapa).
  // The column from lbl_perfil2 and steel row 1, the beam from lbl_perfil1 and row 0, each with
  // d, bf, tf, tw from four cells from the given one; the plate's steel (row 2) and bolt text.
  void PreencheChapaDeTopoNaMesa(int celulasDoPilar, int celulasDaViga);
  void DesenhaFrenteDaChapaDeTopo(const VistasDaChapaDeTopo& v, const VistasDaChapaDeTopo::Geometria& c);
  void DesenhaLadoDaChapaDeTopo(const VistasDaChapaDeTopo& v, const VistasDaChapaDeTopo::Geometria& c);
  void DesenhaTopoDaChapaDeTopo(const VistasDaChapaDeTopo& v, const VistasDaChapaDeTopo::Geometria& c);

  // ---- splices of I, U and angle members (femvv, femuu, femCC)
  void DesenhaFemvv();  // femvv: I profiles, flange and web cover plates
  void DesenhaFemuu();  // femuu: U profiles, web and flange cover plates
  void DesenhaFemCC();  // femCC: angles, single or in pairs, with cover plates

  // What the three splice drawings share (VistasDeEmenda.cpp).
  // A cover plate: a plain rectangle of width W along the member, height H and thickness t, with
  // the splice plates' steel text and the bolt of Label36.
  void PreencheTala(CDChapa& tala, double W, double H, double t, const std::string& aco);
  // A further plate of the splice, W by H by t, with the steel and bolt texts of `mae`, appended to
  // its child parts (mae owns it).
  CDChapa& TalaFilha(CDChapa& mae, double W, double H, double t);
  // The dimensions between successive hole positions along the member at height y (the joint at
  // x = xJunta). A pair on one side of the joint gets one dimension at `deUmLado`; a pair across
  // it two, split at the joint line, at `pelaJunta`. Positions are taken mirrored when `espelhadas`.
  enum class OrdemPelaJunta { DaJuntaPrimeiro, DaJuntaPorUltimo };
  void CotaFurosPelaJunta(const CDChapa& tala, double xJunta, double y, double deUmLado, double pelaJunta,
                          bool espelhadas, OrdemPelaJunta ordem);
  // A chain of vertical dimensions at x through the heights given, in order, at one offset.
  void CotaCadeiaVertical(double x, const std::vector<double>& alturas, double offset);
  // Whether a cover plate `comprimento` long along the member locates its hole rows at both of its
  // ends: from one end alone its far holes would stand far from any dimension of their row.
  static bool TalaLonga(double comprimento);
  // A plate's hole rows as CotaCadeiaVertical's chain at its left end xEsquerda, `offset` to the left;
  // a long plate's again at its right end xDireita, `offset` to the right.
  void CotaCadeiaVerticalNasPontas(double xEsquerda, double xDireita, const std::vector<double>& alturas,
                                   double offset);
  // DesenhaChapa's detail of a cover plate centred at (x, y) in the view 0, its rows located at its
  // left edge; a long plate's also at its right edge, beside its bolt marks.
  void DesenhaTala(double x, double y, CDChapa& tala, const std::string& nome, double diametroParafuso);

  // ---- column bases: pinned (fbflex), fixed (fbeng) and rigid with stiffeners (fbrig); the
  // sheet, the setting-out plan and the form readers serve every column base
  void VuzarodBaseFlexivel();   // fbflex: pinned column base
  void VuzarodBaseEngastada();  // fbeng: fixed column base
  void VuzarodBaseRigida();     // fbrig: rigid column base with stiffeners
  // Whether the fixed base's plate is the disc of the circular option: the panel "Opções de
  // base" (Panel8) visible, that is a tube column, and "Circular" (RadioButton3) checked; both
  // read directly. Never with the edition flag, which reads neither.
  bool BaseCircular() const;
  // The detail sheet "DET. DA BASE DOS PILARES" from Perfil, Chapa (its holes and stiffener
  // children) and Chumbador as the routine filled them: A places the anchor detail to the left
  // and the side elevation to the right, V the plan below, C the column's drawn height; a weld
  // symbol is drawn only for a leg of 0.01 or more, each at its own weld (SoldasDaBase: the legs
  // the verification takes for that weld). With Locacao, the setting-out plan too.
  struct SoldasDaBase {
    static constexpr double kMenorPerna = 0.01;  // a smaller leg draws no symbol
    double mesa = 0.0;         // at the column's outer face: its flanges, a tube's or a box's wall
    double alma = 0.0;         // at the column's web, both sides
    double enrijecedor = 0.0;  // at the stiffeners "B"
    double barra = 0.0;        // at the shear bar under the plate, both its faces
  };
  // A shear bar welded under the base plate across its whole width B, its faces square to x: its
  // height h below the plate, its thickness tb and its axis at x (mm), beside the anchors' axis
  // x = 0.
  struct BarraDeCisalhamento {
    double h = 0.0, tb = 0.0, x = 0.0;
  };
  void DesenhaBasePilar(double A, double V, double C, const SoldasDaBase& soldas,
                        const std::optional<BarraDeCisalhamento>& barra = std::nullopt);
  // The legs of the rigid and the fixed base's welds, read from the form as their verifications
  // read them.
  SoldasDaBase SoldasDaBaseRigida() const;
  SoldasDaBase SoldasDaBaseEngastada() const;
  SoldasDaBase SoldasDaBaseFlexivel() const;
  // The column and anchor-bolt setting-out plan with its lower-left corner at (x, y), from the
  // parameter lines A, B, A_Mod, B_Mod, Oitao, A_Mod_<i>, B_Mod_<j> and the base's Perfil and Chapa.
  void DesenhaLocacao(double x, double y);
  // The column of a base: designation from the label, steel from sg_aco row 0, d, bf, tf, tw and
  // (members of two elements) B and t.
  void PreenchePilarDaBase(std::string_view rotulo, double d, double bf, double tf, double tw, double B = 0.0,
                           double t = 0.0);
  // The anchor bolt: Label36; L from the NBR cell (edition flag, or RadioButton1 checked) or the
  // AISC cell; db; the standard projection; straight unless RB_chumbGancho is enabled and checked.
  void PreencheChumbadorDaBase(int celulaDaAncoragemNbr, int celulaDoDiametro);
  // The base plate: H along x, B along y, tp, steel from sg_aco row 1; no hole yet.
  void PreencheChapaDaBase(double H, double B, double tp);
  // The anchor-bolt count of cb_nch: the whole number of its text, 4 when it is no number, at
  // most kMaximoDeChumbadores.
  int NumeroDeChumbadores() const;
  // The state of a radio button or check box asked directly; FalhaNoDesenho when missing.
  bool BotaoMarcado(std::string_view nome) const;

  // ---- the shared drawing helpers
  // The plate at (x, y) in the view with its label "CH. <t>", its bolt marks (not in view 2)
  // and its title CHAPA "nome"; the "PARAFUSO" note only for a bolt diameter above 0.00001.
  void DesenhaChapa(double x, double y, CDChapa& chapa, const std::string& nome, int vista, double diametroParafuso);
  // A plate drawn face on centred at (x, y) locates its hole columns across it: a chain of
  // horizontal dimensions `afastamento` under its lower edge (a negative one: over its upper edge),
  // from edge to edge through each column.
  void CotaColunasDaChapa(const CDChapa& chapa, double x, double y, double afastamento);
  // Its hole rows likewise: a chain of vertical dimensions from its lower edge through each row to its
  // upper edge, on points at x = xPontos, `afastamento` to their left (a negative one: to their right).
  void CotaFileirasDaChapa(const CDChapa& chapa, double xPontos, double y, double afastamento);
  // A view title: titulo, linha2 and (when not empty) linha3, bottom-left corner at (x, y).
  void EscreveTitulo(double x, double y, const std::string& titulo, const std::string& linha2,
                     const std::string& linha3);
  // The detail "PEÇA-<mark>" of an angle piece: two views, its holes, dimensions and labels.
  void DesenhaPeca(DetalheDePeca peca);
  // A hole mark kept by the engine and drawn later with its group (x a, y b, length c,
  // diameter d, its view kind and layer).
  void RegistraFuro(int grupo, double a, double b, double c, double d, int tipo, const std::string& camada);
  // Every registered hole of the group, in the order registered, at (x, y).
  void DesenhaFurosDoGrupo(int grupo, double x, double y);
  // rh and rv from section "CONFIGURACOES" of vuzarod.ini in the library's folder; a missing
  // file or key leaves the value as it is.
  void LeConfiguracoes();
  bool RecortaRetangulo(vxDbObject* depois, vxDbObject* ate, double x1, double y1, double x2, double y2);
  bool RecortaPoligono(vxDbObject* depois, vxDbObject* ate, const vxPoint2* pontos, int quantidade);
  // The length and angle (rad) of a plate of thickness `afastamento` turned between two targets:
  // from the start values, small steps of the angle and the length, in single precision, until
  // its height L sin a + afastamento cos a lies below xAlvo and its width L cos a + afastamento
  // sin a below yAlvo. A search that cannot end stops at its step bound, or when the length is no
  // longer positive, with the last values.
  static void AjustaGiro(float xAlvo, float yAlvo, float comprimento, float angulo, float afastamento,
                         float& comprimentoFinal, float& anguloFinal);

  // ---- tube and end-plate splices (femtc, femvvct)
  void DesenhaFemtc();    // femtc: tube flattened around a splice plate
  void DesenhaFemvvct();  // femvvct: beam-to-beam splice with bolted end plates

  // ---- tubular lattice node (flignt)
  void DesenhaFlignt();  // flignt: the node of hollow sections in elevation, with the sections

  // ---- truss nodes (flig11, flig41) and the helpers of their members
  void VuzarodNoSoldado();     // flig11: welded truss node
  void VuzarodNoParafusado();  // flig41: bolted truss node

  // Node kinds: members welded straight on the chord, on a gusset with groove welds, on a gusset
  // with fillet welds (the bolted node's gusset: welded 2, bolted 3).
  static constexpr int kNoDiretoNoBanzo = 1, kNoComGoussetDeEntalhe = 2, kNoComGoussetDeFilete = 3;
  // The lengths of a welded member's two longitudinal welds on the gusset (0: no such weld).
  struct SoldasDaBarra {
    double l1 = 0.0, l2 = 0.0;
  };
  // The gusset's thickness, kept in the engine's spare real by the truss-node drawings.
  double EspessuraDoGousset() const { return Auxiliar; }
  // An inclined welded member (angle in degrees, strictly between 0 and 180) against the node
  // (xNo, yNo + dy), shifted by its eccentricity along the chord: the member, its section mark
  // with the spacing `afastamento`, optionally its view along the chord at xElevacao, the
  // eccentricity and the angle. A second weld alone clears l1 in the record.
  void DesenhaBarra(CDPerfil& barra, const CDPerfil& banzo, double angulo, double afastamento, SoldasDaBarra& soldas,
                    double excentricidade, CDPerfil& auxiliar, double xElevacao, double comprimento, double dy,
                    double xNo, double yNo, bool elevacao, bool espelhado, int caso);
  // An inclined bolted member: n bolts along it (holes of diametroFuro added to the gusset
  // Chapa), the bolt chain from the chord face, the eccentricity and the angle.
  void DesenhaBarraParafusada(CDPerfil& barra, const CDPerfil& banzo, double angulo, double excentricidade,
                              double distanciaExtremidade, double espacamento, double distanciaBanzo, int n,
                              double diametroFuro, double xElevacao, double xNo, double yNo1, double yNo2,
                              double comprimento, bool elevacao, bool espelhado, int caso);
  // The same member on its line of holes (the gusset's own geometry, shared with the form's test
  // of the holes): the end and every hole where that geometry has them; the node at (xNo, yNo1).
  void DesenhaBarraParafusada(CDPerfil& barra, const CDPerfil& banzo, const checks::no_trelica::LinhaDoMembro& linha,
                              double diametroFuro, double xElevacao, double xNo, double yNo1, double comprimento,
                              bool elevacao, int caso);
  // The inner and outer widths at the chord faces a double member straddles (the gusset's
  // thickness counted for node kinds 2 and 3); a double member's B takes the one it fits.
  void FacesDoBanzo(CDPerfil* perfil, const CDPerfil& banzo, int caso, double* interna, double* externa) const;
  // Joins the member axes (the lines of layer "EIXO") at the working point and dimensions its
  // distance from the chord axis y = 0, by the node's case.
  void CotaExcentricidade(int caso);
  // A round tube brace at the angle (rad) meeting a round tube chord at (x, y): the brace cut
  // along the chord's wall.
  void DesenhaEncontroTubos(const CDPerfil& banzo, const CDPerfil& barra, double angulo, double x, double y);
  // The angle of a member to the chord: an angular dimension and a reference line along the chord
  // at 0.8 of its length from (o, t), or at `minimo` from it when that is farther, leaving the
  // layer "L-HIDDEN".
  void MarcaDoAngulo(double o, double t, double cosTeta, double senTeta, double comprimento, bool espelhado,
                     double minimo = 0.0);
  // A member of a truss node from its label, steel and five cells (d, bf, tf, tw, B), its axis
  // drawn; FalhaNoDesenho when its depth or width is not above zero.
  void PreencheBarra(CDPerfil& perfil, const std::string& designacao, const std::string& aco,
                     const std::array<int, 5>& celulas, bool eixoNoCentro);
  // The three members of a truss node, diagonal 1, diagonal 2 and the vertical, each with what its
  // form gives of it (F names its check box in `presente`), its part and whether it is there.
  template <class F>
  struct MembroDoNo {
    const F& forma;
    CDPerfil& perfil;
    bool presente;
  };
  template <class F>
  std::array<MembroDoNo<F>, 3> MembrosDoNo(const F& diagonal1, const F& diagonal2, const F& montante) {
    return {{{diagonal1, *Perfil, Marcado(diagonal1.presente)},
             {diagonal2, *PerfilA, Marcado(diagonal2.presente)},
             {montante, *Perfil2, Marcado(montante.presente)}}};
  }
  // The angle (degrees) at which diagonal 2, drawn mirrored, meets the chord: the form's angle, or
  // its supplement when the form measures it from diagonal 1's side of the chord (above 90).
  static double AnguloDaBarraEspelhada(double graus) { return checks::no_trelica::AnguloEspelhado(graus); }
  // The gusset plate Chapa, Lg wide, Hg high and tg thick, its thickness also kept for the member
  // helpers; FalhaNoDesenho when a size is not above zero.
  void PreparaGousset(double Lg, double Hg, double tg);

  // ---- reading the caller form
  // The control of that name; FalhaNoDesenho when the form lacks it.
  vcl::TComponent& Controle(std::string_view nome) const;
  // The caption of a label (or the text of any text control); FalhaNoDesenho when missing.
  std::string Rotulo(std::string_view nome) const;
  // A control read directly (its Visible or Enabled field); FalhaNoDesenho when the form lacks it
  // or the component is no control.
  const vcl::TControl& ControleVisual(std::string_view nome) const;
  // Column 1 (the steel name) of a row of the steel grid sg_aco; FalhaNoDesenho without the grid.
  std::string AcoDaLinha(int linha) const;
  // Column 1 of the sg_aco row whose column 0 holds the element's name.
  std::string AcoDoElemento(const std::string& elemento) const;
  // A radio button or check box read through GetControlChecked (false when missing or disabled).
  bool Marcado(std::string_view nome) const;
  // The item chosen in a combo box of the caller form, -1 when none; FalhaNoDesenho when the
  // control is not a combo box.
  int ItemEscolhido(std::string_view nome) const;
  // The text of that chosen item, empty when none.
  std::string TextoEscolhido(std::string_view nome) const;
  // Cell n of the value block widened to double; 0 outside cells 0..99 or without a block.
  double Valor(int celula) const;
  // A profile part filled from a designation label, a steel and d, bf, tf, tw.
  void PreenchePerfil(CDPerfil& perfil, const std::string& designacao, const std::string& aco, double d, double bf,
                      double tf, double tw);
  // A cleat's single angle filled from its designation label: leg `aba`, thickness t, drawn as an
  // angle whatever the label names (FamiliaDeCantoneira).
  void PreencheCantoneira(CDPerfil& perfil, const std::string& designacao, const std::string& aco, double aba,
                          double t);
  // A tube drawn as its designation names it ("TUBO 168.3 x 7.1": diameter and nominal wall)
  // instead of the value block's rounded diameter and design wall; other profiles are left as
  // they are, and so is a tube whose designation names no size.
  static void TuboComoNomeado(CDPerfil& perfil, const std::string& designacao);

  std::unique_ptr<CDPerfil> Perfil, Perfil2, Perfil3;
  std::unique_ptr<CDChumbador> Chumbador;
  std::unique_ptr<CDChapa> Chapa;
  const ValoresEntrada* Valores = nullptr;  // the caller's value block, not owned
  bool Locacao = false;                     // the column setting-out tool's engine
  bool Edicao2008 = false;                  // a caller of the 2008 edition: fixed beam angle
  std::filesystem::path PastaDaBiblioteca;  // where vuzarod.ini is read
  std::vector<std::unique_ptr<CDFuro>> FurosRegistrados;
  bool Salvo = false;  // the drawing was made and written

  static constexpr int kMaximoDeChumbadores = 10;    // the column-base forms' largest anchor count
  static constexpr std::size_t kCampoDoPerfil = 49;  // designation and steel of a profile part
  static constexpr std::size_t kCampoDaChapa = 31;   // steel and bolt texts of a plate
};

// The engine of one connection drawing, as the drawing window and the batch tool make it.
std::unique_ptr<CZuzVuzarodmento> CriaMotorDeLigacao(vcl::TComponent* formulario, const ValoresEntrada* valores,
                                                     bool edicao2008, const std::filesystem::path& pastaDaBiblioteca);

// A text cut to a part's field of `campo` bytes, never inside a UTF-8 character.
std::string CortaTexto(std::string_view texto, std::size_t campo);

}  // namespace pelvarn
