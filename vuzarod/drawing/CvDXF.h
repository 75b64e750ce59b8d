#pragma once
// The drafting interface with the user's detailing options. Every drawing of the detailing
// library is a CCvDXF (or derives from it): it starts with the options of the current detailing
// mode read from config.ini and with the logo block of the title block.
//
// config.ini lives in the user's configuration folder (Corvane/Vuzarod), one section per mode:
// "Config." followed by the mode name (Config.TERCA, Config.KXN, Config.AC). The same file holds
// sections of the detailing window; these operations touch only their own section. Reals are
// written in the format "0.00000E+00" (1.10000E+02) and read back with '.' as the decimal point,
// whatever the locale.

#include <cstdint>
#include <filesystem>
#include <string>

#include "vuzarod/drawing/CvDXFBase.h"

namespace pelvarn {

// The options file: config.ini in the user's configuration folder Corvane/Vuzarod. Empty when the
// system gives no configuration folder; the options are then neither read nor saved.
std::filesystem::path CaminhoConfigIni();

class CCvDXF : public CCvDXFBase {
 public:
  // The options record; each field bears the name of its key in the file. Lengths in mm.
  struct CvConfig {
    double dCotaElem = 0.0;   // from a measured element to its first dimension line
    double dCotaCota = 0.0;   // between nested dimension lines
    std::string logotipo;     // DXF file with the company logo
    int32_t backgroundColor = 0;  // background of the drawing view
    // Purlins (TERCA)
    double A = 0.0;  // bar end to the first hole line
    double B = 0.0;  // hole line to the sag rods
    double C = 0.0;  // between chain hole lines along the bar
    double D = 0.0;  // between holes of one chain line
    double f = 0.0;  // clearance between profile end and support
    int32_t linhasDeFuros = 0;   // number of hole lines
    int32_t Tirantes = 0;        // sag rods: 0 none, 1 supports, 2 chains, 3 supports and chains
    int32_t formatoTirante = 0;  // sag-rod hole: 0 round, 1 oblong
    double diamFuroApoio = 0.0;
    double diamFuroCorrente = 0.0;
    double diamFuroTirante = 0.0;
    double diamFuroMF = 0.0;
    double prolongaCorrente = 0.0;
    int32_t numerarBarras = 0;  // 0 one numbering of all purlins, 1 numbering per panel type
    // Connections (KXN)
    double xSolda = 0.0;  // weld fillet mark
    double ySolda = 0.0;
    double xEnrig = 0.0;  // stiffener extension
    double yEnrig = 0.0;
    double xEnrigInt = 0.0;  // inner stiffener extension
    double yEnrigInt = 0.0;
    double grout = 0.0;
    int32_t chumbaRosca = 0;  // anchor-bolt thread
  };

  // The seeded drawing, the options of the current mode (defaults, then the file) and the logo
  // block: the company logo named by `logotipo`, or the built-in one.
  CCvDXF();

  // The defaults of the current detailing mode (common fields and the mode's own fields; fields
  // of other modes are left as they are).
  void SetDefaults();
  // SetDefaults, then the mode's section of config.ini when the file exists. A missing key or a
  // value that is no number leaves the default.
  void LoadConfig();
  // Writes the mode's keys to config.ini. Nothing when there is no configuration folder; a file
  // that cannot be written raises pelvarn::ini::IniFileError naming it.
  void SaveConfig();

  CvConfig config;
};

// The drawing each drawing sheet owns: the editable one, on which the command line's selection and
// editing commands act. It adds nothing to CCvDXF.
class CCvDXFEditor : public CCvDXF {
 public:
  using CCvDXF::CCvDXF;
};

}  // namespace pelvarn
