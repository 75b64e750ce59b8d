#pragma once
// Calculation of the composite connection (type 9): the slab's longitudinal reinforcement, held
// by the shear connectors of the hogging region, works with the steel connection of the beam's
// web and bottom flange.
//
// Units of the whole calculation: kgf and cm (stresses kgf/cm², stiffnesses kgf/cm, moments
// kgf·cm); every quantity single precision. Each item is one function returning what its report
// lines print; Tfligt::Calcular runs them in report order and stores the progress code (cell 109)
// before each block.

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "app/checks/CisalhamentoAlmaNbr8800.h"
#include "app/checks/ElementosLigacaoNbr8800.h"
#include "app/core/ValoresEntrada.h"
#include "kalvora/Registros.h"

namespace pelvarn::composite {

// Modulus of elasticity of the steel, kgf/cm².
inline constexpr float kModuloAco = 2000000.0f;
// Creep coefficient of the concrete under long-duration actions.
inline constexpr float kCoeficienteFluencia = 2.0f;
// Ec = 47600·√(0.1·fck), fck in kgf/cm².
inline constexpr float kFatorModuloConcreto = 47600.0f;
// Resistance factor of the reinforcement, as its reciprocal (1/1.15).
inline constexpr float kUmSobre115 = 0.86956521739130443f;
// Reinforcement steels: CA 60 (fys 600 MPa, εsu 0.05) and CA 50 (fys 500 MPa, εsu 0.08).
inline constexpr float kFysCA60 = 600.0f, kFysCA50 = 500.0f;
inline constexpr float kEpsSuCA60 = 0.05f, kEpsSuCA50 = 0.08f;
// Short-duration actions and high-ductility ribbed bars, in εsmu.
inline constexpr float kParametroCurtaDuracao = 0.4f;
inline constexpr float kParametroDuctilidade = 0.8f;
// Upper bound of the reference length L, cm.
inline constexpr float kComprimentoReferenciaMaximo = 25.0f;

// Progress codes stored in cell 109 before each block.
namespace progresso {
inline constexpr int kInicio = 1, kLarguraEfetiva = 2, kSecaoMista = 3, kRigidezArmadura = 4,
                     kResistenciaArmadura = 5, kDeformacao1 = 6, kDeformacao2 = 7, kComprimentoReferencia = 8,
                     kInerciaPerfil = 9, kRigidezConector = 10, kConector = 11, kFatorReducao = 12,
                     kFatorReducaoPerpendicular = 13, kReducaoConector = 14, kNumeroConectores = 15,
                     kDeformacaoConectores = 16, kDadosConectores = 17, kPartesLigacao = 193,
                     kChapaExtremidade = 18, kEnrijecedoresAlma = 19, kMesaInferiorChapa = 20,
                     kMesaInferiorRigidez = 21, kMesaInferiorParametros = 22, kMesaInferiorResistencia = 23,
                     kMesaInferiorResistenciaMesa = 24, kMesaInferiorDeformacao = 25, kRigidezLigacao = 26,
                     kSoldaMesas = 27, kSoldaAlma = 28, kEsbeltezMesa = 30, kEsbeltezAlma = 31,
                     kLinhaNeutraPlastica = 32, kMomentoViga = 33, kInteracaoParcial = 34,
                     kRotacaoNecessaria = 35, kCisalhamentoVertical = 36;
}  // namespace progresso

// Everything the calculation reads, once, in kgf and cm.
struct Entradas {
  int variante = 0;            // 1..5; 1-3 on a column, 4-5 on a supporting beam
  float fys = 0, epsSu = 0;    // reinforcement
  float g3 = 0;                // spacing of the two bolt lines of the bottom-flange angle; 0 with one
  float VSd = 0, MSd = 0;      // Edit8 (kgf), Edit10 (kgf·cm)
  float fy = 0, fu = 0;        // beam steel ("Viga", or "Viga1" on a supporting beam)
  float fubAlma = 0;           // Edit48, web or plate bolts
  float t = 0;                 // Edit19, bottom-flange angle thickness (tp1)
  float tf = 0, bf = 0, tw = 0, d = 0;  // Edit37, Edit36, Edit38, Edit35
  float hF = 0, bF = 0;        // steel deck; hF 0 for a solid slab
  float fyc = 0;               // c_fu, perforated plate
  float fubMesa = 0;           // Edit4, flange bolts
  float fyPilar = 0, fuPilar = 0;  // "Pilar", variants 1-3 only
  float fck = 0;
  int linhas = 1;              // bolt lines of the bottom-flange angle
  float dp = 0, bs = 0, tfs = 0, tws = 0;  // Edit39..42, supporting profile
  float ten = 0, ben = 0;      // Edit53, Edit54, stiffener
  float e1 = 0, e2 = 0;        // Edit12, Edit13
  float dbw = 0;               // Edit46, web or plate bolts
  float db = 0;                // Edit11, bottom-flange bolts
  float fu1 = 0;               // "Cant. da mesa" fu, the bottom-flange angle
  float e0 = 0;                // angle leg: Edit18 when enabled, else Edit17
  bool rosca = false;          // cbx_rosca: the thread in the shear plane of the flange bolts
  int np = 0;                  // bolts of the web angles or the end plate
  bool roscaAlma = false;      // CheckBox1: the thread in the shear plane of the web or plate bolts
  // Common bolts (nbr8800::ParafusoComum): 0.4 in shear whatever the thread, NBR 8800:2008, 6.3.3.2.
  bool comum = false;          // the flange bolts (Label36, fubMesa)
  bool comumAlma = false;      // the web or plate bolts (Label12, fubAlma)
  float s2 = 0;                // Edit58, spacing of the web or plate bolts along the web
  float tCantAlma = 0;         // Edit23, web angle thickness (variants 2 and 4)
  float fuCantAlma = 0;        // "Cant. da alma" fu
  float fyChapa = 0, fuChapa = 0;  // "Chapa", the end plate (variant 1)
  float fuApoio = 0;           // "Viga2" fu, the supporting beam (variants 4 and 5)
  float tch = 0;               // Edit51
  float eta = 0;               // m_porcen
  float fw = 0, bwf = 0, bww = 0;  // Edit5, Edit6, Edit55
  float h = 0, tp = 0, nf = 0, df = 0, Atr = 0;  // perforated plate (kind 3)
  float dc = 0, fucs = 0, hcs = 0, nr = 0;       // connector
  float tU = 0, LcsU = 0, tfU = 0, twU = 0;      // channel connectors, mm as stored
  float nb = 0, dbarra = 0;    // reinforcement bars
  float vao = 0, d1 = 0, d2 = 0, tc = 0;         // composite beam
  float a = 0;                 // Edit20, face of the support to the first connector
  bool intermediaria = false, completa = false, escorada = false, perpendicular = false;
  int laje = kalvora::kLajeMacica;
  int tipoConector = kalvora::kConectorUFormado;

  bool ApoioEmPilar() const { return variante >= 1 && variante <= 3; }
};

// Steels of the named elements of the steel dialog, MPa (0 for an element it does not hold).
struct AcosMPa {
  float fyViga = 0, fuViga = 0;    // "Viga" (variants 1-3) or "Viga1" (4-5)
  float fyPilar = 0, fuPilar = 0;  // "Pilar"
  float fuCantoneiraMesa = 0;      // "Cant. da mesa"
  float fuCantoneiraAlma = 0;      // "Cant. da alma"
  float fyChapa = 0, fuChapa = 0;  // "Chapa"
  float fuViga2 = 0;               // "Viga2", the supporting beam
};

// What the form holds besides the value block.
struct EstadoFormulario {
  int variante = 0;
  bool duasLinhas = false;  // cbx_recortei checked and enabled
  int np = 0;               // bolt count of cb_np
  bool rosca = false;       // cbx_rosca
  bool abaMaiorHabilitada = false;  // Edit18 enabled: the angle's leg on the flange
  std::string unidadeForca;        // display force unit
  std::string unidadeComprimento;  // display length unit
  bool roscaAlma = false;          // CheckBox1
};

Entradas LerEntradas(const ValoresEntrada& valores, const kalvora::EST_kalvora& viga,
                     const kalvora::EST_conector& conector, const AcosMPa& acos, const EstadoFormulario& estado);

// Effective width of the slab: a quarter of the span, held to the spacing d1 of the beams for an
// intermediate beam and to d1/2 + d2 for an edge beam.
float LarguraEfetiva(const Entradas& e);

struct SecaoMista {
  float bef = 0;    // cm
  float A = 0;      // steel profile, cm²
  float CG = 0;     // steel profile from its bottom face, cm
  float Ec = 0;     // 47600·√(0.1·fck), kgf/cm²
  float E = kModuloAco;
  float alfaE = 0;  // 2·E/Ec
  float btr = 0;    // bef/αE
  float ylaje = 0;  // d + hF + tc/2
  float yGM = 0;    // homogenised section from the bottom face
  float yo = 0;     // ylaje − yGM
};
SecaoMista PropriedadesSecaoMista(const Entradas& e);

// Area, initial stiffness and design resistance of the longitudinal reinforcement.
struct Armadura {
  float Asl = 0;  // nb·π·dbarra²/4, cm²
  float hc = 0;   // column depth, or the supporting beam's flange width, cm
  float ks = 0;   // Asl·E/(hc/2 + a), kgf/cm
  float Fsd = 0;  // fys·Asl/1.15, kgf
};
float AreaArmadura(const Entradas& e);
float LarguraApoio(const Entradas& e);
float RigidezArmadura(const Entradas& e, float Asl, float hc);
float ResistenciaArmadura(const Entradas& e, float Asl);

// Deformation capacity of the reinforcement embedded in the cracked slab.
struct DeformacaoArmadura {
  float kc = 0, Ac = 0, rho = 0, Ec = 0, fctm = 0, sigmaSr1 = 0;
  float deltaEpsSr = 0, Lt = 0, epsSy = 0, epsSmu = 0;
  float aLinha = 0;  // min(a, Lt)
  float L = 0;       // 0.5·hc + a'
  bool LAceito = false;  // L ≤ 25 cm
  float deltaUs = 0;     // L·εsmu, cm
};
// Two stages of the arithmetic, so that a fault names the right progress code.
struct DeformacaoParcial {
  float kc = 0, Ac = 0, rho = 0, Ec = 0, fctm = 0, sigmaSr1 = 0;
};
DeformacaoParcial DeformacaoConcreto(const Entradas& e, const SecaoMista& s, const Armadura& arm);
DeformacaoArmadura CapacidadeDeformacao(const Entradas& e, const DeformacaoParcial& p, const Armadura& arm);

// Stores the progress code of the block that begins (cell 109).
using MarcarProgresso = std::function<void(int codigo)>;

// Stiffness of one connector: 120000 kgf/cm in a solid slab, 100000 on a deck or a precast slab.
inline constexpr float kRigidezConectorMacica = 120000.0f, kRigidezConectorOutras = 100000.0f;
// The bars lie this far below the top of the slab, cm.
inline constexpr float kCobrimentoArmadura = 2.0f;
// Length of the beam next to the joint, as a part of the span.
inline constexpr float kParteDoVaoJuntoAoNo = 0.15f;
// Stud reduction on a steel deck: ribs across the beam (at most 0.75) and along it (at most 1.0,
// and 1.0 for wide ribs).
inline constexpr float kRfPerpendicularFator = 0.85f, kRfPerpendicularMaximo = 0.75f;
inline constexpr float kRfParalelaFator = 0.6f, kRfParalelaMaximo = 1.0f, kRfParalelaRazaoLimite = 1.5f;

// NBR 8800:2008, O.4.2.1: the resistance factor of a shear connector, γcs (normal, special and
// construction combinations).
inline constexpr float kGamaCs = 1.25f;

// NBR 8800:2008, O.4.2.1.1: Rg, the effect of a group of studs, and Rp, the stud's position.
// In a slab on a steel deck with ribs across the beam, Rg by the studs in one rib (1, 2, 3 or
// more) and Rp = 0.60, the value for emh < 50 mm, since the stud's distance emh to the rib's web is
// not an input (0.75 needs emh ≥ 50 mm); with ribs along the beam, the studs welded through the
// deck, Rg = 1.00 for bF/hF ≥ 1.5 and 0.85 below, Rp = 0.75; welded directly to the profile (a
// solid or precast slab), both 1.00.
inline constexpr float kRgPorConectoresNaNervura[] = {1.00f, 0.85f, 0.70f};
inline constexpr float kRpNervuraPerpendicular = 0.60f;
inline constexpr float kRgNervuraParalelaEstreita = 0.85f;  // bF/hF < 1.5
inline constexpr float kRpNervuraParalela = 0.75f;
inline constexpr float kRazaoNervuraLarga = 1.5f;           // bF/hF
struct FatoresStud {
  float Rg = 1.0f, Rp = 1.0f;
};
FatoresStud FatoresGrupoPosicaoStud(const Entradas& e);

// NBR 8800:2008, Anexo O: a stud's length after installation, hcs, at least 4 times its diameter
// dc (both cm). The limit is formed in single precision as the two inputs are.
inline constexpr float kAlturaStudPorDiametro = 4.0f;
struct AlturaStud {
  float minimo = 0;     // 4·dc, cm
  bool passou = false;  // hcs ≥ 4·dc; equality passes
};
AlturaStud VerificarAlturaStud(const Entradas& e);

// Resistance of one shear connector of the record's kind: characteristic QRk and design
// QRd = QRk/γcs (NBR 8800:2008, O.4.2.1.1 stud, O.4.2.1.2 channels; the perforated plate by the
// same factor).
struct ResistenciaConector {
  float Q1 = 0, Q2 = 0;  // stud: concrete ½·Acs·√(fck·Ec) and steel Rg·Rp·Acs·fucs, kgf
  float Rg = 1.0f, Rp = 1.0f;
  float Rf = 1.0f;       // stud reduction on a steel deck
  float QRk = 0;         // kgf, Rf included
  float QRd = 0;         // QRk/γcs, kgf
};
ResistenciaConector CalcularResistenciaConector(const Entradas& e, const SecaoMista& s,
                                                const MarcarProgresso& progresso = {});
// Reduction of a stud in a slab on a steel deck, by the orientation of the ribs; 1 otherwise.
float FatorReducaoStud(const Entradas& e, const MarcarProgresso& progresso = {});

// The steel section, the lever arm of the reinforcement and the connectors' length.
struct GeometriaConectores {
  float Ia = 0;      // cm⁴, about CG
  float y = 0;       // top of the profile to the bars: tc + hF − 2, cm
  float Ds = 0;      // CG to the bars: d − CG + y, cm
  float xi = 0;      // Ia/(Asl·Ds²)
  float kLinha = 0;  // one connector, kgf/cm
  float L1 = 0;      // 0.15·span, cm
};
GeometriaConectores CalcularGeometriaConectores(const Entradas& e, const SecaoMista& s, const Armadura& arm);
float InerciaPerfil(const Entradas& e, float CG);

// The connectors of the hogging region: their count, stiffness, resistance and deformation.
struct ConectoresMomentoNegativo {
  float N = 0;       // ⌈Asl·fys/QRd⌉
  float nu = 0, kappa = 0;
  float kcs = 0;     // N·k'/κ, kgf/cm
  float FRdcs = 0;   // N·QRd, kgf
  float Fsd = 0;     // Asl·fys/1.15, kgf
  bool resistenciaAceita = false;  // FRd,cs ≥ Fsd
  float s = 0;       // 0.7·QRk/k', cm
  float Fcs = 0, Fs = 0;
  float deltaUcs = 0;  // 2·s·Fs/Fcs, cm
};
ConectoresMomentoNegativo CalcularConectoresMomentoNegativo(const Entradas& e, const GeometriaConectores& g,
                                                            const ResistenciaConector& q, const Armadura& arm,
                                                            const MarcarProgresso& progresso = {});
// The connectors needed to carry the reinforcement's yield force by their design resistance
// (NBR 8800:2008, O.4.2.1, Anexo R): the quotient held in single precision, then rounded up.
float NumeroConectores(float Asl, float fys, float QRd);

// The end plate thin enough for the web bolts: tch ≤ 0.4·dbw.
inline constexpr float kChapaPorDiametro = 0.4f;
struct ChapaExtremidade {
  float limite = 0;  // 0.4·dbw, formed in single precision as tch is
  bool passou = false;
};
ChapaExtremidade VerificarChapaExtremidade(const Entradas& e);

// The two column-web stiffeners at the bottom flange against the column flange: Aen ≥ Afiap. Each
// stiffener fills the web between the flanges less a 3 cm allowance for the corners.
inline constexpr float kFolgaEnrijecedor = 3.0f;  // cm
struct EnrijecedoresAlma {
  float hen = 0;    // dp − 2·tfs − 3, cm
  float Aen = 0;    // 2·ten·hen, cm²
  float Afiap = 0;  // tfs·bs, cm²
  bool passou = false;
};
EnrijecedoresAlma VerificarEnrijecedoresAlma(const Entradas& e);

// The beam's bottom flange in compression: 1.2·fy·Afi/1.1.
inline constexpr double kFatorMesaComprimida = 1.2;
inline constexpr double kUmSobre110 = 1.0 / 1.10, kUmSobre135 = 1.0 / 1.35;
float ResistenciaMesaInferior(const Entradas& e);

// The bottom flange on the end plate: its resistance only; no deformation capacity.
struct MesaInferiorChapa {
  float Afi = 0, FRdMesa = 0;
  float deltaUa = 0;
};
MesaInferiorChapa CalcularMesaInferiorChapa(const Entradas& e);

// The bottom flange bolted to an angle: three springs in series (angle and flange in bearing,
// bolts in shear), one bolt per line; the bolts' resistance against the flange's.
inline constexpr float kDiametroReferencia = 1.6f;       // dm, cm
inline constexpr float kParametroContatoMaximo = 2.5f;   // kt
inline constexpr float kParametroRasgamentoMaximo = 1.25f;  // kb
inline constexpr float kDeformacaoCantoneira = 0.4f;     // Δua, cm
// Bolts of one line through the bottom flange and the angle: one each side of the web, as the
// drawing places them.
inline constexpr float kParafusosPorLinha = 2.0f;
struct MesaInferiorCantoneira {
  float dm = kDiametroReferencia, tp1 = 0, tp2 = 0, fu2 = 0;
  float kt1 = 0, kt2 = 0;
  bool kt1Aceito = false, kt2Aceito = false;  // ≤ 2.5
  float kb = 0;               // g3/(4·db) + 0.375, at most 1.25
  float k1 = 0, k2 = 0, k3 = 0;
  float kmi = 0;              // n/(1/k1 + 1/k2 + 1/k3), kgf/cm
  float Ab = 0, FvRd = 0;     // one bolt in shear
  float e = 0;                // e0 − s3
  float Fc1 = 0, Fc2 = 0, FcRd = 0;
  bool rasgamentoGoverna = false;  // FcRd = Fc1
  float FbRd = 0;
  bool corteGoverna = false;       // FbRd = FvRd
  float FRdCant = 0;               // n·FbRd
  float FRdParafusos = 0;          // every bolt through the flange: kParafusosPorLinha·n·FbRd
  float Afi = 0, FRdMesa = 0;
  bool passou = false;             // FRd,cant ≤ FRd,mesa
  float deltaUa = kDeformacaoCantoneira;
};
MesaInferiorCantoneira CalcularMesaInferiorCantoneira(const Entradas& e, const MarcarProgresso& progresso = {});

// The compression of the connection's couple (NBR 8800:2008, Anexo R): the design tension of the
// bars, Fsd = fys·Asl/1.15, reaches the support through the bottom flange, 1.2·fy·Afi/1.10, and on a
// bolted angle through every bolt of the flange, 2·n·FbRd; the weaker of the two carries it.
struct CompressaoMesaInferior {
  float Fsd = 0;        // kgf
  float FRd = 0;        // kgf
  bool passou = false;  // Fsd ≤ FRd
  float razao = 0;      // Fsd/FRd
};
// FRdParafusos: the bolts of the bolted angle, absent on the end plate.
CompressaoMesaInferior VerificarCompressaoMesaInferior(float Fsd, float FRdMesa, std::optional<float> FRdParafusos);

// Initial stiffness of the whole connection: the reinforcement, the connectors and (bolted
// angle) the bottom flange in series over the lever arm d + y, kgf·cm.
float RigidezInicialLigacao(const Entradas& e, float y, float ks, float kcs, float kmi);

// Whether the method applies: a) the connectors' design resistance carries the bars' yield force;
// b) the bottom composition weld resists as the web weld (end plate only); c) compact bottom
// flange and web; and the connection's moment resistance against MSd.
struct Solda {
  float L = 0, As = 0;   // length and throat area (both faces), cm, cm²
  float Rb = 0, Rw = 0;  // base metal, weld metal, kgf
  bool metalSoldaGoverna = false;  // Rb > Rw
  float Rs = 0;
};
struct Aplicabilidade {
  float SomaQRd = 0, Fs = 0;
  bool conectoresAceitos = false;  // a) ΣQRk ≥ Fs
  bool comSoldas = false;
  Solda soldaMesas, soldaAlma;
  bool soldasAceitas = false;      // b) Rsf ≥ Rsw
  // NBR 8800:2008, 6.2.6.2, Tabela 10: the legs of the flange and web fillets on the end plate.
  checks::nbr8800::LimitesPerna pernaMesas, pernaAlma;
  bool pernasAceitas = true;
  float lambdaF = 0, lambdaPF = 0;
  bool mesaAceita = false;         // c) λf ≤ λpf
  float lambdaW = 0, lambdaPW = 0;
  bool almaAceita = false;         // c) λw ≤ λpw
  float MRdlig = 0;                // fys·Asl·(d + y)/1.15
  bool momentoAceito = false;      // MRdlig ≥ MSd
};
// NBR 8800:2008, 6.2.5, Tabela 8: base metal √2·0.6·As·fy/1.10 (= 0.6·AMB·fy/γa1) with the fy of
// the weaker joined part, weld metal 0.6·As·fw/1.35.
Solda ResistenciaSolda(float comprimento, float perna, float fy, float fw);
Aplicabilidade CondicoesAplicabilidade(const Entradas& e, float N, float QRd, float Asl, float y, bool comSoldas,
                                       const MarcarProgresso& progresso = {});

// Rotation capacity of the connection from the deformation capacities of the reinforcement, the
// connectors and the bottom flange, and the plastic neutral axis along d + y.
struct CapacidadeRotacao {
  float thetaU = 0;  // (Δus + Δua + Δucs)/(d + y), rad
  float yLNP = 0;    // (d + y)·Δua/(Δua + Δus + Δucs), cm
};
CapacidadeRotacao CalcularCapacidadeRotacao(const Entradas& e, float y, float deltaUs, float deltaUcs, float deltaUa,
                                            const MarcarProgresso& progresso = {});

// Design moment resistance of the composite beam: 1 complete interaction with the compression
// block in the slab, 2 complete interaction with the neutral axis in the steel section, 3 partial
// interaction.
inline constexpr double kUmSobre140 = 1.0 / 1.40;
struct MomentoVigaMista {
  float Td = 0, Cmax = 0, Afd = 0, Awd = 0;
  float d1 = 0;        // d − CG
  int caso = 0;
  float a = 0;         // compressed slab depth (cases 1 and 3)
  float Cd = 0, Cdl = 0;  // slab and steel compression (cases 2 and 3)
  float yp = 0, yc = 0, yt = 0;
  float MRdVM = 0;
};
MomentoVigaMista CalcularMomentoVigaMista(const Entradas& e, const SecaoMista& s,
                                          const MarcarProgresso& progresso = {});

// The rotation the beam requires, by its span over its total depth and its steel, in mrad at the
// top of each band.
struct FaixaRotacao {
  float razaoMaxima;    // upper end of the band (the last band has none)
  float razaoReferencia;
  float kAcoComum, kAcoAlta;  // fy ≤ 3125 kgf/cm², fy above
};
inline constexpr float kFyLimiteRotacao = 3125.0f;  // kgf/cm²
inline constexpr float kFatorEscorada = 0.714f;
struct RotacaoNecessaria {
  float htot = 0, razao = 0;
  float thetaReq = 0;      // mrad
  float necessaria = 0;    // 0.001·θreq, rad
  bool rotacaoAceita = false;  // 0.001·θreq ≤ θu
  bool momentoAceito = false;  // 0.3·MRdVM ≤ MRdlig
};
RotacaoNecessaria VerificarRotacaoNecessaria(const Entradas& e, float thetaU, float MRdVM, float MRdlig);

// ----- Vertical shear of the steel connection --------------------------------------------------

// The steel connection carries the vertical shear VSd of the composite connection (NBR 8800:2008,
// Anexo R): the web of the supported beam (5.4.3), the bolts that carry it in shear (6.3.3.2) and
// in bearing on each part they join (6.3.3.3) and, on the end plate, its welds to the web (6.2.5,
// Tabela 8). The parts by variant: 1 the np bolts of the end plate on the column flange and the
// plate's two fillet welds along the web's clear height; 2 and 4 the web angles, np/2 bolts through
// the beam web in double shear and np bolts on the support in single shear; 3 and 5 the bolts of
// the bottom-flange angle (one per line) on the support, the seat carrying the shear.

// A part the bolts bear on: its thickness, fu, clear distance lf along the force and the force of
// one bolt on it.
struct ContatoParte {
  std::string_view nome;
  float t = 0, fu = 0, lf = 0;
  bool semBorda = false;  // no edge along the force: lf = 2·db, the bearing limit governs
  float FcSd = 0;
  checks::nbr8800::PressaoContato contato;
  bool passou = false;
  float razao = 0;
};

struct SoldaCisalhamento {
  float L = 0;    // the web's clear height d − 2·tf, each of the two fillets, cm
  float Aw = 0;   // 2·L·bww/√2 (throats), cm²
  float AMB = 0;  // 2·L·bww, the fusion faces on each part, cm²
  checks::nbr8800::SoldaFilete r;
  bool passou = false;
  float razao = 0;
};

inline constexpr int kMaximoPartesContato = 3;
struct CisalhamentoLigacao {
  checks::nbr8800::CisalhamentoAlma alma;
  float hAlma = 0;            // d − 2·tf
  bool almaPassou = false;
  float razaoAlma = 0;        // VSd / VRd
  float db = 0, fub = 0;      // the bolts that carry VSd
  bool rosca = false;
  bool comum = false;
  float n = 0, planos = 1;    // bolts and shear planes of each
  float dh = 0;               // standard hole
  float Ab = 0, FvSd = 0, FvRd = 0;
  bool cortePassou = false;
  float razaoCorte = 0;       // Fv,Sd / Fv,Rd
  ContatoParte contatos[kMaximoPartesContato];
  int numeroContatos = 0;
  bool comSolda = false;      // variant 1
  SoldaCisalhamento solda;
};
CisalhamentoLigacao VerificarCisalhamentoLigacao(const Entradas& e);

}  // namespace pelvarn::composite
