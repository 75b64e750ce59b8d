#include "vuzarod/viewer/Controlador.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <limits>

#include "platform/sys/FileLookup.h"
#include "platform/sys/TempDir.h"
#include "platform/sys/ThreadStart.h"
#include "vuzarod/drawing/CvDXFBase.h"
#include "vuzarod/drawing/DXFReader.h"

namespace pelvarn::vuzarod {

namespace {

// What the user-interface thread delivers.
constexpr uint8_t kEntregueEnter = 1;
constexpr uint8_t kEntregueCancela = 2;
constexpr uint8_t kEntregueReal = 8;
constexpr uint8_t kEntreguePonto = 16;
constexpr uint8_t kEntregueSoltura = 32;
constexpr uint8_t kEntregueMovimento = 64;

// Pointer buttons of the event digit.
constexpr int kBotaoEsquerdo = 1;
constexpr int kBotaoDireito = 2;
constexpr int kBotaoDoMeio = 4;

// Rubber band kinds.
constexpr int kSemElastico = 0;
constexpr int kElasticoLinha = 1;
constexpr int kElasticoJanela = 2;

// Selection kinds of the drawing (CCvDXFBase::SelectEntities).
constexpr int kSelecionar = 0;
constexpr int kAlternar = 1;
constexpr int kLimparSelecao = 2;
constexpr int kSelecionarTudo = 3;

constexpr int kCorPorCamada = 256;
constexpr int kErroDoDrop = 2;

// The longest leading part of the text that forms a decimal number, read with '.' whatever the
// locale. True only when it is the whole text and a finite number.
bool NumeroCompleto(std::string_view texto, double& valor) {
  while (!texto.empty() && texto.front() == ' ') texto.remove_prefix(1);
  while (!texto.empty() && texto.back() == ' ') texto.remove_suffix(1);
  if (!texto.empty() && texto.front() == '+') texto.remove_prefix(1);
  const char* fim = texto.data() + texto.size();
  const auto r = std::from_chars(texto.data(), fim, valor, std::chars_format::general);
  return r.ec == std::errc() && r.ptr == fim && std::isfinite(valor);
}

std::string Maiusculas(std::string s) {
  for (char& c : s) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return s;
}

// "%.3f" with '.' in any locale, without a sign on a value that rounds to zero.
std::string Fixo3(double v) {
  if (std::fabs(v) < 0.0005) v = 0.0;
  char buffer[64];
  const auto r = std::to_chars(buffer, buffer + sizeof buffer, v, std::chars_format::fixed, 3);
  return std::string(buffer, r.ptr);
}

std::string Contagem(int n, const char* resto) { return std::to_string(n) + resto; }

std::string Real(double v) {
  char buffer[64];
  const auto r = std::to_chars(buffer, buffer + sizeof buffer, v);
  return std::string(buffer, r.ptr);
}

}  // namespace

CController::CController(CCvDXFBase* desenho, IJanelaDoControlador* janela) : janela_(janela), desenho_(desenho) {
  RegistraComando("P", &CController::CmdPan);
  RegistraComando("PAN", &CController::CmdPan);
  RegistraComando("M", &CController::CmdMove);
  RegistraComando("MOVE", &CController::CmdMove);
  RegistraComando("SC", &CController::CmdScale);
  RegistraComando("SCALE", &CController::CmdScale);
  RegistraComando("DI", &CController::CmdDist);
  RegistraComando("DIST", &CController::CmdDist);
  RegistraComando("LI", &CController::CmdList);
  RegistraComando("LIST", &CController::CmdList);
  RegistraComando("E", &CController::CmdErase);
  RegistraComando("ERASE", &CController::CmdErase);
  RegistraComando("L", &CController::CmdLine);
  RegistraComando("LINE", &CController::CmdLine);
  RegistraComando("Z", &CController::CmdZoom);
}

CController::~CController() { Cancela(false); }

bool CController::ComandoRodando() const {
  std::lock_guard lock(mutex_);
  return rodando_;
}

std::string CController::UltimoComando() const {
  std::lock_guard lock(mutex_);
  return ultimoComando_;
}

void CController::Mensagem(const std::string& texto) {
  if (janela_ != nullptr) janela_->RecebeMensagem(texto);
}

void CController::Entrega(uint8_t entregue) {
  esperado_ = 0;
  entregue_ = entregue;
  condicao_.notify_all();
}

void CController::Cancela(bool comMensagem) {
  {
    std::lock_guard lock(mutex_);
    cancelar_ = true;
    Entrega(kEntregueCancela);
  }
  if (trabalhador_.joinable()) trabalhador_.join();
  {
    std::lock_guard lock(mutex_);
    cancelar_ = false;
    rodando_ = false;
    entregue_ = 0;
  }
  if (janela_ != nullptr) {
    janela_->DefineTipoElastico(kSemElastico);
    janela_->Redesenha();
  }
  if (comMensagem) Mensagem("Comando cancelado");
}

void CController::SetDesenho(CCvDXFBase* desenho) {
  Cancela(false);
  desenho_ = desenho;
}

void CController::IniciaComando(const std::string& nome, Manipulador m) {
  Cancela(false);
  std::lock_guard lock(mutex_);
  if (nome != "DROP") ultimoComando_ = nome;
  rodando_ = true;
  trabalhador_ = std::thread([this, m] {
    // Without its exception data taken, a command that fails could end the host's process: a
    // thread that cannot take it runs no command.
    if (sys::TakeThreadData()) {
      try {
        (this->*m)();
      } catch (...) {
        // A failed command ends silently; the window goes on.
      }
    }
    {
      std::lock_guard fim(mutex_);
      esperado_ = 0;
      rodando_ = false;
    }
    if (janela_ != nullptr) janela_->Redesenha();
  });
}

int CController::WaitForInput(uint8_t esperado, const std::string& prompt, bool mostraLinha) {
  std::unique_lock lock(mutex_);
  if (cancelar_) return kCancelado;
  // Armed before the prompt is shown, so that an answer typed at once is taken.
  esperado_ = esperado;
  entregue_ = 0;
  lock.unlock();
  if (!prompt.empty()) Mensagem(prompt);
  if (mostraLinha && janela_ != nullptr) janela_->MostraLinhaComando();
  lock.lock();
  condicao_.wait(lock, [this] { return entregue_ != 0 || cancelar_; });
  esperado_ = 0;
  if (cancelar_ || entregue_ == kEntregueCancela) return kCancelado;
  if (entregue_ == kEntregueEnter) return kEnter;
  return kRespondido;
}

void CController::CopiaPonto(double* saida, int quantos) {
  std::lock_guard lock(mutex_);
  const double valores[5] = {ponto_.x, ponto_.y, ponto_.z, ponto_.telaX, ponto_.telaY};
  for (int i = 0; i < quantos && i < 5; ++i) saida[i] = valores[i];
}

int CController::GetPoint(const std::string& prompt, double* saida, int quantos) {
  const int r = WaitForInput(kEsperaPonto, prompt, false);
  if (r == kRespondido) CopiaPonto(saida, quantos);
  return r;
}

int CController::GetReal(const std::string& prompt, double& saida, const std::string& proposta) {
  const int r = WaitForInput(kEsperaReal, proposta.empty() ? prompt : prompt + "|" + proposta, true);
  if (r == kRespondido) {
    std::lock_guard lock(mutex_);
    saida = valor_;
  }
  return r;
}

int CController::GetUpPoint(const std::string& prompt, double* saida, int quantos,
                            const std::function<void(const PontoCursor&)>& arrasto) {
  const uint8_t esperado = kEsperaSoltura | (arrasto ? kEsperaMovimento : 0);
  std::unique_lock lock(mutex_);
  if (cancelar_) return kCancelado;
  esperado_ = esperado;
  entregue_ = 0;
  lock.unlock();
  if (!prompt.empty()) Mensagem(prompt);
  lock.lock();
  for (;;) {
    condicao_.wait(lock, [this] { return entregue_ != 0 || cancelar_; });
    if (!cancelar_ && entregue_ == kEntregueMovimento) {
      // Still armed: a release that comes while the pan is redrawn is kept.
      const PontoCursor p = ponto_;
      entregue_ = 0;
      lock.unlock();
      arrasto(p);
      lock.lock();
      continue;
    }
    esperado_ = 0;
    if (cancelar_ || entregue_ == kEntregueCancela) return kCancelado;
    if (entregue_ == kEntregueEnter) return kEnter;
    lock.unlock();
    CopiaPonto(saida, quantos);
    return kRespondido;
  }
}

int CController::SelectObjects(const std::string& nome) {
  if (desenho_ == nullptr) return kCancelado;  // nothing shown, nothing to select
  {
    std::lock_guard lock(mutex_);
    todosPermitidos_ = true;
  }
  auto encerra = [this](int r) {
    janela_->DefineTipoElastico(kSemElastico);
    std::lock_guard lock(mutex_);
    todosPermitidos_ = false;
    return r;
  };
  for (;;) {
    janela_->DefineTipoElastico(kSemElastico);
    double p1[2], p2[2];
    int r = GetPoint(nome + " > Selecione objetos:", p1, 2);
    if (r == kCancelado) return encerra(kCancelado);
    if (r == kEnter) return encerra(kRespondido);
    {
      std::lock_guard lock(mutex_);
      janela_->DefinePontoElastico(0, ponto_);
    }
    janela_->DefineTipoElastico(kElasticoJanela);
    r = GetPoint(nome + " > Especifique o próximo ponto:", p2, 2);
    if (r == kCancelado) return encerra(kCancelado);
    if (r == kEnter) return encerra(kRespondido);
    bool alternar;
    {
      std::lock_guard lock(mutex_);
      alternar = shift_;
    }
    std::lock_guard modelo(janela_->MutexDoModelo());
    desenho_->SelectEntities(p1[0], p1[1], p2[0], p2[1], alternar ? kAlternar : kSelecionar, 1);
  }
}

bool CController::InterpretaPonto(const std::string& texto, PontoCursor& ponto) const {
  const bool relativo = texto.find('@') != std::string::npos;
  const bool polar = texto.find('<') != std::string::npos;
  std::vector<std::string> itens;
  std::string atual;
  for (char c : texto) {
    if (c == ',' || c == '@' || c == '<') {
      if (!atual.empty()) itens.push_back(atual);
      atual.clear();
    } else {
      atual += c;
    }
  }
  if (!atual.empty()) itens.push_back(atual);
  const std::size_t maximo = polar ? 2 : 3;
  if (itens.size() > maximo || itens.empty()) return false;
  double v[3] = {0, 0, 0};
  for (std::size_t i = 0; i < itens.size(); ++i) {
    if (!NumeroCompleto(itens[i], v[i])) return false;
  }
  PontoCursor p;
  if (polar) {
    constexpr double kGrausParaRadianos = 3.14159265358979323846 / 180.0;
    p.x = v[0] * std::cos(v[1] * kGrausParaRadianos);
    p.y = v[0] * std::sin(v[1] * kGrausParaRadianos);
  } else {
    p.x = v[0], p.y = v[1], p.z = v[2];
  }
  if (relativo && janela_ != nullptr) {
    const PontoCursor base = janela_->PontoElastico(0);
    p.x += base.x;
    p.y += base.y;
  }
  ponto = p;
  return true;
}

int CController::Comando(int tipo, const std::string& entrada, const PontoCursor* ponto, bool shift) {
  std::string texto = entrada;
  if (texto == "ESC" || (!texto.empty() && texto[0] == '_')) {
    bool rodando;
    {
      std::unique_lock lock(mutex_);
      rodando = rodando_;
      if (esperado_ != 0) {
        Entrega(kEntregueCancela);
      } else if (desenho_ != nullptr && janela_ != nullptr) {
        lock.unlock();
        std::lock_guard modelo(janela_->MutexDoModelo());
        desenho_->SelectEntities(0, 0, 0, 0, kLimparSelecao, 0);
      }
    }
    Mensagem("Cancelar.");
    if (rodando) Cancela(false);
    if (!texto.empty() && texto[0] == '_') texto.erase(0, 1);
  }
  std::unique_lock lock(mutex_);
  shift_ = shift;
  if (tipo == 0) {
    if (esperado_ != 0) {
      if (texto.empty()) return kEnter;
      if (esperado_ & kEsperaReal) {
        double v;
        if (!NumeroCompleto(texto, v)) {
          lock.unlock();
          Mensagem("Espera-se um valor numérico");
          return 0;
        }
        valor_ = v;
        Entrega(kEntregueReal);
        return 0;
      }
      if (esperado_ & kEsperaPonto) {
        if (todosPermitidos_ && texto == "ALL" && desenho_ != nullptr) {
          lock.unlock();
          std::lock_guard modelo(janela_->MutexDoModelo());
          desenho_->SelectEntities(0, 0, 0, 0, kSelecionarTudo, 1);
          janela_->Redesenha();
          return 0;
        }
        PontoCursor p;
        if (!InterpretaPonto(texto, p)) {
          lock.unlock();
          Mensagem("Ponto inválido");
          return 0;
        }
        ponto_ = p;
        Entrega(kEntreguePonto);
      }
      return 0;
    }
    const std::string nome = Maiusculas(texto);
    for (const SCommandEntry& c : comandos_) {
      if (c.nome == nome) {
        lock.unlock();
        IniciaComando(nome, c.manipulador);
        return 0;
      }
    }
    lock.unlock();
    if (nome == "ZE" && janela_ != nullptr) {
      const double nan = std::numeric_limits<double>::quiet_NaN();
      janela_->ZoomExtents(nan, nan, nan, nan);
    }
    return 0;
  }
  // Pointer events.
  auto botoes = [&texto](std::size_t prefixo) {
    return texto.size() > prefixo ? texto[prefixo] - '0' : 0;
  };
  if (texto.rfind("DOWN", 0) == 0) {
    const int b = botoes(4);
    if (b & kBotaoEsquerdo) {
      if (esperado_ & kEsperaPonto) {
        if (ponto == nullptr) {
          lock.unlock();
          Mensagem("Ponto inválido");
          return 0;
        }
        ponto_ = *ponto;
        Entrega(kEntreguePonto);
      }
    } else if (b & kBotaoDireito) {
      if (esperado_ == 0) {
        const std::string ultimo = ultimoComando_;
        lock.unlock();
        if (!ultimo.empty()) return Comando(0, ultimo, nullptr, shift);
      } else {
        Entrega(kEntregueEnter);
      }
    } else if ((b & kBotaoDoMeio) && ponto != nullptr && janela_ != nullptr) {
      lock.unlock();
      janela_->DefinePontoElastico(0, *ponto);
    }
    return 0;
  }
  if (texto.rfind("UP", 0) == 0) {
    if ((botoes(2) & kBotaoEsquerdo) && (esperado_ & kEsperaSoltura)) {
      if (ponto == nullptr) {
        lock.unlock();
        Mensagem("Ponto inválido");
        return 0;
      }
      ponto_ = *ponto;
      Entrega(kEntregueSoltura);
    }
    return 0;
  }
  if (texto.rfind("MOVE", 0) == 0) {
    const int b = botoes(4);
    const bool esperaMovimento = (esperado_ & kEsperaMovimento) != 0;
    if ((b & kBotaoEsquerdo) && esperaMovimento && ponto != nullptr) {
      ponto_ = *ponto;
      entregue_ = kEntregueMovimento;
      condicao_.notify_all();
    }
    lock.unlock();
    if (ponto != nullptr && janela_ != nullptr) {
      janela_->DefinePontoElastico(1, *ponto);
      if (!(b & kBotaoEsquerdo) && (b & kBotaoDoMeio)) {
        const PontoCursor base = janela_->PontoElastico(0);
        double dx, dy;
        janela_->Deslocamento(dx, dy);
        janela_->DefineDeslocamento(dx + ponto->telaX - base.telaX, dy + ponto->telaY - base.telaY);
        janela_->DefinePontoElastico(0, *ponto);
      }
    }
    return 0;
  }
  if (texto.rfind("DROP$", 0) == 0) {
    parametrosDoDrop_.Clear();
    parametrosDoDrop_.Add("block=" + texto.substr(5));
    parametrosDoDrop_.Add("x=" + (ponto != nullptr ? Real(ponto->x) : std::string()));
    parametrosDoDrop_.Add("y=" + (ponto != nullptr ? Real(ponto->y) : std::string()));
    lock.unlock();
    IniciaComando("DROP", &CController::CmdDrop);
  }
  return 0;
}

// ---- commands ----

int CController::CmdPan() {
  Mensagem("PAN");
  for (;;) {
    double p[5];
    if (GetPoint("", p, 5) != kRespondido) break;
    double dx, dy;
    janela_->Deslocamento(dx, dy);
    PontoCursor base;
    {
      std::lock_guard lock(mutex_);
      base = ponto_;
    }
    janela_->DefinePontoElastico(0, base);
    janela_->DefineTipoElastico(kElasticoLinha);
    auto arrasta = [&](const PontoCursor& atual) {
      janela_->DefineDeslocamento(dx + atual.telaX - base.telaX, dy + atual.telaY - base.telaY);
      janela_->Redesenha();
    };
    double q[5];
    if (GetUpPoint("", q, 5, arrasta) == kRespondido) {
      janela_->DefineDeslocamento(dx + q[3] - base.telaX, dy + q[4] - base.telaY);
    } else {
      janela_->DefineDeslocamento(dx, dy);
    }
    janela_->DefineTipoElastico(kSemElastico);
  }
  janela_->DefineTipoElastico(kSemElastico);
  return 0;
}

int CController::CmdMove() {
  if (SelectObjects("MOVE") != kRespondido) return kCancelado;
  double b[2], s[2];
  if (GetPoint("Especifique o ponto base:", b, 2) == kRespondido) {
    {
      std::lock_guard lock(mutex_);
      janela_->DefinePontoElastico(0, ponto_);
    }
    janela_->DefineTipoElastico(kElasticoLinha);
    if (GetPoint("Especifique o segundo ponto:", s, 2) == kRespondido) {
      int n;
      {
        std::lock_guard modelo(janela_->MutexDoModelo());
        n = desenho_->MoveSelection(s[0] - b[0], s[1] - b[1], 0);
      }
      Mensagem(Contagem(n, " entidade(s) movida(s)."));
    }
  }
  janela_->DefineTipoElastico(kSemElastico);
  return 0;
}

int CController::CmdScale() {
  if (SelectObjects("SCALE") != kRespondido) return kCancelado;
  double b[2], f = 1.0;
  if (GetPoint("Especifique o ponto base:", b, 2) == kRespondido) {
    janela_->DefineTipoElastico(kSemElastico);
    if (GetReal("Qual o fator de escala?", f, "1.0") == kRespondido) {
      int n;
      {
        std::lock_guard modelo(janela_->MutexDoModelo());
        n = desenho_->ScaleSelection(b[0], b[1], 0, f);
      }
      Mensagem(Contagem(n, " entidade(s) escaladas(s)."));
    }
  }
  janela_->DefineTipoElastico(kSemElastico);
  return 0;
}

int CController::CmdErase() {
  if (SelectObjects("ERASE") != kRespondido) return kCancelado;
  int n;
  {
    std::lock_guard modelo(janela_->MutexDoModelo());
    n = desenho_->EraseSelection();
  }
  Mensagem(Contagem(n, " entidade(s) apagadas(s)."));
  janela_->DefineTipoElastico(kSemElastico);
  return 0;
}

int CController::CmdList() {
  if (SelectObjects("LIST") != kRespondido) return kCancelado;
  std::vector<std::string> linhas;
  int n;
  {
    std::lock_guard modelo(janela_->MutexDoModelo());
    n = desenho_->ListSelection(linhas);
  }
  linhas.push_back(Contagem(n, " entidade(s) listadas."));
  const std::string caminho = (sys::ProcessTempDir() / "vuzarod.txt").string();
  {
    std::ofstream arquivo(caminho, std::ios::binary | std::ios::trunc);
    for (const std::string& l : linhas) arquivo << l << '\n';
  }
  janela_->AbreArquivo(caminho);
  janela_->DefineTipoElastico(kSemElastico);
  return 0;
}

int CController::CmdDist() {
  Mensagem("DIST");
  double a[2], b[2];
  if (GetPoint("Especifique o primeiro ponto:", a, 2) == kRespondido) {
    {
      std::lock_guard lock(mutex_);
      janela_->DefinePontoElastico(0, ponto_);
    }
    janela_->DefineTipoElastico(kElasticoLinha);
    if (GetPoint("Especifique o segundo ponto:", b, 2) == kRespondido) {
      const double dx = b[0] - a[0], dy = b[1] - a[1];
      Mensagem("Distância=" + Fixo3(std::sqrt(dx * dx + dy * dy)) + "; Delta X=" + Fixo3(dx) + "; Delta Y=" +
               Fixo3(dy) + ".");
    }
  }
  janela_->DefineTipoElastico(kSemElastico);
  return 0;
}

int CController::CmdLine() {
  if (desenho_ == nullptr) return kCancelado;
  double ultimo[2];
  if (GetPoint("Especifique o primeiro ponto:", ultimo, 2) == kRespondido) {
    for (;;) {
      {
        std::lock_guard lock(mutex_);
        janela_->DefinePontoElastico(0, ponto_);
      }
      janela_->DefineTipoElastico(kElasticoLinha);
      double novo[2];
      if (GetPoint("Especifique o próximo ponto:", novo, 2) != kRespondido) break;
      {
        std::lock_guard modelo(janela_->MutexDoModelo());
        desenho_->AddLine(ultimo[0], ultimo[1], novo[0], novo[1], kCorPorCamada, "BYLAYER");
      }
      janela_->Redesenha();
      ultimo[0] = novo[0], ultimo[1] = novo[1];
    }
  }
  janela_->DefineTipoElastico(kSemElastico);
  return 0;
}

int CController::CmdZoom() {
  for (;;) {
    double a[2], b[2];
    if (GetPoint("Especifique o primeiro ponto:", a, 2) != kRespondido) break;
    {
      std::lock_guard lock(mutex_);
      janela_->DefinePontoElastico(0, ponto_);
    }
    janela_->DefineTipoElastico(kElasticoJanela);
    if (GetPoint("Especifique o próximo ponto:", b, 2) != kRespondido) break;
    janela_->DefineTipoElastico(kSemElastico);
    janela_->ZoomExtents(a[0], a[1], b[0], b[1]);
  }
  janela_->DefineTipoElastico(kSemElastico);
  return 0;
}

int CController::CmdDrop() {
  if (desenho_ == nullptr) return kCancelado;
  std::string bloco, textoX, textoY;
  {
    std::lock_guard lock(mutex_);
    bloco = parametrosDoDrop_.Values("block");
    textoX = parametrosDoDrop_.Values("x");
    textoY = parametrosDoDrop_.Values("y");
  }
  const std::string nomeDoArquivo = bloco + ".dxf";
  const std::optional<std::filesystem::path> achado = sys::FindFileNoCase(pastaDeBlocos_, nomeDoArquivo);
  const std::string caminho = achado ? achado->string() : (std::filesystem::path(pastaDeBlocos_) / nomeDoArquivo).string();
  if (!achado || !std::filesystem::is_regular_file(*achado)) {
    Mensagem("Erro: Arquivo '" + caminho + "' não encontrado.");
    return kErroDoDrop;
  }
  double x, y;
  if (!NumeroCompleto(textoX, x) || !NumeroCompleto(textoY, y)) {
    Mensagem("Erro: Coordenadas inválidas para inserir o bloco.");
    return kErroDoDrop;
  }
  double fator = 1.0;
  if (GetReal("Qual o fator de escala?", fator, "1") != kRespondido) return kCancelado;
  {
    std::lock_guard modelo(janela_->MutexDoModelo());
    desenho_->ImportBlock(caminho, true, "");
    desenho_->InsertBlock(BlockNameFromPath(caminho), x, y, 0, fator, fator, 1, 0, "CONTINUOUS", false, false);
    desenho_->Model()->UpdateExtents();
  }
  janela_->Redesenha();
  return 0;
}

}  // namespace pelvarn::vuzarod
