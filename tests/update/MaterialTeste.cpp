/*
 * Supplies the update tests with throwaway certificates, Ed25519 keys and signatures, made by
 * running the openssl command, and with builders for the scrambled parameter file. The first call
 * to Material creates a folder with all key files, and Assinar writes its own files into that same
 * folder. A failing openssl command throws, so a test never goes on with half-made material. The
 * record builders need neither the folder nor openssl.
 */
#include "MaterialTeste.h"

#include <unistd.h>

#include <fstream>
#include <sstream>
#include <stdexcept>

#include "platform/sys/Process.h"
#include "update/C_crypt.h"

namespace pelvarn::update::teste {

namespace fs = std::filesystem;

namespace {

constexpr const char* kOpenssl = "/usr/bin/openssl";

// Makes a self-signed certificate for the loopback address. The address is also in subjectAltName,
// where TLS clients look when they connect to an IP, and -nodes leaves the key unencrypted so that
// no passphrase is asked for.
void Certificado(const fs::path& certificado, const fs::path& chave) {
  if (Openssl({"req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes", "-keyout",
               chave.string(), "-out", certificado.string(), "-days", "2", "-subj", "/CN=127.0.0.1", "-addext",
               "subjectAltName=IP:127.0.0.1"}) != 0)
    throw std::runtime_error("openssl req failed");
}

void ChaveEd25519(const fs::path& chave) {
  if (Openssl({"genpkey", "-algorithm", "ed25519", "-out", chave.string()}) != 0)
    throw std::runtime_error("openssl genpkey failed");
}

// Runs while the static in Material is still being initialised, so nothing called from here may
// call Material or Assinar.
MaterialTeste Fazer() {
  MaterialTeste m;
  // One folder per process: ctest runs each test in a process of its own, many at once.
  m.pasta = fs::path(PELVARN_TEST_OUTPUT_DIR) / "update" / ("material-" + std::to_string(::getpid()));
  // Process numbers are reused, so a run that ended abruptly may have left a folder of the same
  // name.
  fs::remove_all(m.pasta);
  fs::create_directories(m.pasta);
  m.certificado = m.pasta / "servidor.crt";
  m.chaveCertificado = m.pasta / "servidor.key";
  m.certificadoEstranho = m.pasta / "estranho.crt";
  m.chaveEstranha = m.pasta / "estranho.key";
  m.assinante = m.pasta / "assinante.pem";
  m.assinanteNovo = m.pasta / "assinante-novo.pem";
  m.assinanteEstranho = m.pasta / "assinante-estranho.pem";
  Certificado(m.certificado, m.chaveCertificado);
  Certificado(m.certificadoEstranho, m.chaveEstranha);
  ChaveEd25519(m.assinante);
  ChaveEd25519(m.assinanteNovo);
  ChaveEd25519(m.assinanteEstranho);
  // Needs the key file written above, since the public half is extracted from it.
  m.publica = ChavePublicaDe(m.assinante);
  m.publicaNova = ChavePublicaDe(m.assinanteNovo);
  return m;
}

// Appends four bytes, lowest first, in two's complement: 0x142 gives 42 01 00 00 and -1 gives four
// FF bytes.
void Acrescentar(std::string& saida, std::int32_t valor) {
  const auto bits = static_cast<std::uint32_t>(valor);
  for (int i = 0; i < 4; ++i) saida.push_back(static_cast<char>((bits >> (8 * i)) & 0xFFu));
}

}  // namespace

// Made at the first use, removed when the process ends.
struct MaterialDoProcesso {
  MaterialTeste material = Fazer();
  ~MaterialDoProcesso() {
    std::error_code erro;
    // The overload with an error code keeps a failed removal from throwing out of the destructor,
    // which would terminate the process.
    fs::remove_all(material.pasta, erro);
  }
};

const MaterialTeste& Material() {
  static const MaterialDoProcesso doProcesso;
  return doProcesso.material;
}

// Returns -1 when the program did not start or did not exit normally, so callers need only compare
// with 0.
int Openssl(const std::vector<std::string>& argumentos) {
  const sys::ProcessResult resultado = sys::RunAndWait(kOpenssl, argumentos);
  return resultado.started && resultado.exited ? resultado.exitCode : -1;
}

// Each call gets its own numbered pair of files, so earlier signatures are not overwritten. The
// counter is unsynchronised: call this from one thread at a time.
std::string Assinar(const fs::path& chave, std::string_view texto) {
  static int numero = 0;
  const fs::path base = Material().pasta / ("assinar-" + std::to_string(++numero));
  GravarTudo(base.string() + ".txt", texto);
  // With -rawin the input is the message itself instead of a digest, as Ed25519 needs.
  if (Openssl({"pkeyutl", "-sign", "-inkey", chave.string(), "-rawin", "-in", base.string() + ".txt", "-out",
               base.string() + ".sig"}) != 0)
    throw std::runtime_error("openssl pkeyutl failed");
  return LerTudo(base.string() + ".sig");
}

ChavePublica ChavePublicaDe(const fs::path& chave) {
  const fs::path der = chave.string() + ".pub.der";
  if (Openssl({"pkey", "-in", chave.string(), "-pubout", "-outform", "DER", "-out", der.string()}) != 0)
    throw std::runtime_error("openssl pkey failed");
  const std::string bytes = LerTudo(der);
  ChavePublica publica{};
  if (bytes.size() < publica.size()) throw std::runtime_error("short public key");
  // The DER form of an Ed25519 public key is a 12-byte prefix followed by the 32 raw bytes, so the
  // tail is the key. The size check above keeps the start iterator inside the string.
  std::copy(bytes.end() - static_cast<std::ptrdiff_t>(publica.size()), bytes.end(), publica.begin());
  return publica;
}

// The explicit length is needed because of the zero bytes: without it the string would end after
// four characters.
std::string Cabecalho() { return std::string("PVU\x01\x00\x00\x00XYZ", 10); }

// Values are not checked, which lets tests build records with negative or too large positions.
std::string Registro(std::int32_t tipo, std::int32_t posicao, std::int32_t valor) {
  std::string registro;
  Acrescentar(registro, tipo);
  Acrescentar(registro, posicao);
  Acrescentar(registro, valor);
  return registro;
}

// Writes one record per byte in text order, cycling through tipos: with four kinds, bytes 0, 4 and
// 8 share the first. The list must not be empty, as its size is the divisor.
std::string Codificar(std::string_view texto, const std::vector<std::int32_t>& tipos) {
  std::string saida = Cabecalho();
  for (std::size_t i = 0; i < texto.size(); ++i) {
    const std::int32_t tipo = tipos[i % tipos.size()];
    // Going through unsigned char keeps bytes from 0x80 up positive.
    const int byte = static_cast<unsigned char>(texto[i]);
    Acrescentar(saida, tipo);
    Acrescentar(saida, static_cast<std::int32_t>(i));
    Acrescentar(saida, byte - C_crypt_Deslocamento(tipo));
  }
  return saida;
}

// A file that cannot be opened gives an empty string.
std::string LerTudo(const fs::path& arquivo) {
  std::ifstream entrada(arquivo, std::ios::binary);
  std::ostringstream texto;
  texto << entrada.rdbuf();
  return texto.str();
}

void GravarTudo(const fs::path& arquivo, std::string_view texto) {
  std::ofstream saida(arquivo, std::ios::binary | std::ios::trunc);
  saida.write(texto.data(), static_cast<std::streamsize>(texto.size()));
}

// Lists names without their path, subfolders included but not entered, in no particular order. A
// folder that cannot be opened gives an empty list.
std::vector<std::string> Conteudo(const fs::path& pasta) {
  std::vector<std::string> nomes;
  std::error_code erro;
  for (const auto& entrada : fs::directory_iterator(pasta, erro)) nomes.push_back(entrada.path().filename().string());
  return nomes;
}

}  // namespace pelvarn::update::teste
