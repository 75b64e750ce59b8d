// Versions and the signed manifest: what is accepted, what is refused and what lacks a version.

#include <gtest/gtest.h>

#include "MaterialTeste.h"
#include "update/Manifesto.h"

namespace pelvarn::update {
namespace {

using teste::Assinar;
using teste::Material;

constexpr const char* kSha256 = "9f86d081884c7d659a2feaa0c55ad015a3bf4f1b2b0b822cd15d6c15b0f00a08";

// The parameter is the whole version line with its line feed, so a case can swap it without
// touching the other fields.
std::string Manifesto(const std::string& versao = "versao=4.0.3.0\n") {
  return "produto=Pelvarn\n" + versao + "tamanho=4\nsha256=" + kSha256 +
         "\nmensagem_antes=Feche os arquivos abertos.\nmensagem_depois=Pronto.\n";
}

struct CasoVersao {
  const char* texto;
  std::optional<std::array<int, 4>> partes;
};

// Exactly four parts are required, each made of digits alone: a sign, an empty part or a trailing
// space refuses the whole text. 65535 passes and 65536 does not.
TEST(Versao, ReadsFourNumbersUpTo65535) {
  const CasoVersao casos[] = {
      {"4.0.3.12", std::array{4, 0, 3, 12}}, {"65535.0.0.65535", std::array{65535, 0, 0, 65535}},
      {"4.0.3", std::nullopt},   {"4.0.3.1.2", std::nullopt}, {"4.0.65536.0", std::nullopt},
      {"-1.0.0.0", std::nullopt}, {"4.0..1", std::nullopt},    {"4.0.3.1 ", std::nullopt},
      {"+4.0.3.1", std::nullopt}, {"", std::nullopt},
  };
  for (const CasoVersao& caso : casos) {
    SCOPED_TRACE(caso.texto);
    const auto versao = LerVersao(caso.texto);
    // Both sides must agree on having a value before either is dereferenced; a mismatch here ends
    // the test, skipping the remaining cases.
    ASSERT_EQ(versao.has_value(), caso.partes.has_value());
    if (versao) {
      EXPECT_EQ(versao->partes, *caso.partes);
    }
  }
}

struct CasoComparacao {
  std::array<int, 4> site;
  std::array<int, 4> instalada;
  bool maisNova;
};

TEST(Versao, NewerByMinorThenReleaseThenBuild) {
  const CasoComparacao casos[] = {
      {{4, 0, 1, 9}, {4, 0, 2, 0}, false}, {{4, 0, 3, 0}, {4, 0, 2, 0}, true}, {{4, 0, 2, 0}, {4, 0, 2, 0}, false},
      {{4, 1, 0, 0}, {4, 0, 9, 9}, true},  {{4, 0, 2, 1}, {4, 0, 2, 0}, true}, {{4, 0, 0, 0}, {4, -1, -1, -1}, true},
  };
  for (const CasoComparacao& caso : casos) {
    EXPECT_EQ(VersaoMaisNova(Versao{caso.site}, Versao{caso.instalada}), caso.maisNova)
        << Versao{caso.site}.Texto() << " against " << Versao{caso.instalada}.Texto();
  }
}

// The signature covers the exact bytes of texto, and chaves lists the public keys accepted for
// that case.
struct CasoManifesto {
  const char* nome;
  std::string texto;
  std::string assinatura;
  std::vector<ChavePublica> chaves;
  EstadoManifesto estado;
};

TEST(Manifesto, SignatureIsCheckedBeforeAnythingIsRead) {
  const teste::MaterialTeste& m = Material();
  const std::string bom = Manifesto();
  const std::string assinado = Assinar(m.assinante, bom);
  std::string trocado = bom;
  trocado[bom.find("4.0.3.0")] = '5';
  // Padding with line feeds brings the text to exactly one byte over the limit. Blank lines are
  // otherwise accepted, so the size is what refuses it.
  std::string comprido = bom + std::string(kManifestoTamanhoMaximo + 1 - bom.size(), '\n');
  const std::vector<ChavePublica> chave{m.publica};
  // With two keys listed, a signature by either is enough; this lets a new key be accepted
  // alongside the old one.
  const std::vector<ChavePublica> duas{m.publica, m.publicaNova};
  // Signs the altered text itself, so that these cases pass the signature check and their result
  // depends on size or content.
  const auto assinar = [&](const std::string& texto) { return Assinar(m.assinante, texto); };
  // Repeating a key is refused even when the value is the same.
  const std::string repetido = bom + "produto=Pelvarn\n";
  // Starts with the expected product name and is otherwise complete, so a mere prefix comparison
  // would wrongly let it through.
  const std::string outro = "produto=Pelvarn Pro\nversao=4.0.3.0\ntamanho=4\nsha256=" + std::string(kSha256) + "\n";
  // An absent version gives SemVersao, although sha256 is absent as well; a version that is
  // present but malformed, as in versaoRuim, gives Recusado.
  const std::string semVersao = "produto=Pelvarn\ntamanho=4\n";
  const std::string versaoRuim = Manifesto("versao=4.0.3\n");
  // The message fields are left out here and the manifest is still valid, so they are optional.
  const std::string crlf = "produto=Pelvarn\r\nversao=4.0.3.0\r\ntamanho=4\r\nsha256=" + std::string(kSha256) +
                           "\r\n\r\nnova_chave=ignorada\r\n";
  const CasoManifesto casos[] = {
      {"signed by the key", bom, assinado, chave, EstadoManifesto::Valido},
      {"signed by the second key of two", bom, Assinar(m.assinanteNovo, bom), duas, EstadoManifesto::Valido},
      {"signed by the key that was replaced", bom, Assinar(m.assinanteNovo, bom), chave, EstadoManifesto::Recusado},
      {"a changed byte", trocado, assinado, chave, EstadoManifesto::Recusado},
      {"another key", bom, Assinar(m.assinanteEstranho, bom), duas, EstadoManifesto::Recusado},
      {"a short signature", bom, assinado.substr(0, 63), chave, EstadoManifesto::Recusado},
      {"no signature", bom, "", chave, EstadoManifesto::Recusado},
      {"another product", outro, assinar(outro), chave, EstadoManifesto::Recusado},
      {"a repeated key", repetido, assinar(repetido), chave, EstadoManifesto::Recusado},
      {"a bad version", versaoRuim, assinar(versaoRuim), chave, EstadoManifesto::Recusado},
      {"64 KiB and one byte", comprido, assinar(comprido), chave, EstadoManifesto::Recusado},
      {"a line without '='", bom + "linha\n", assinar(bom + "linha\n"), chave, EstadoManifesto::Recusado},
      {"not UTF-8", bom + "mensagem=\xe9\n", assinar(bom + "mensagem=\xe9\n"), chave, EstadoManifesto::Recusado},
      {"no version", semVersao, assinar(semVersao), chave, EstadoManifesto::SemVersao},
      {"CR LF, a blank line and an unknown key", crlf, assinar(crlf), chave, EstadoManifesto::Valido},
  };
  for (const CasoManifesto& caso : casos) {
    SCOPED_TRACE(caso.nome);
    EXPECT_EQ(LerManifesto(caso.texto, caso.assinatura, caso.chaves).estado, caso.estado);
  }
}

TEST(Manifesto, ValuesOfAValidManifest) {
  const std::string texto = Manifesto();
  const LeituraManifesto leitura = LerManifesto(texto, Assinar(Material().assinante, texto), {Material().publica});
  // The fields are only worth reading once the state is Valido, so any other state stops the test
  // here.
  ASSERT_EQ(leitura.estado, EstadoManifesto::Valido);
  EXPECT_EQ(leitura.manifesto.versao.Texto(), "4.0.3.0");
  EXPECT_EQ(leitura.manifesto.tamanho, 4u);
  // The first and last of the 32 bytes show that the 64 hex digits are read in pairs, in order and
  // to the end.
  EXPECT_EQ(leitura.manifesto.sha256[0], 0x9f);
  EXPECT_EQ(leitura.manifesto.sha256[31], 0x08);
  EXPECT_EQ(leitura.manifesto.mensagemAntes, "Feche os arquivos abertos.");
  EXPECT_EQ(leitura.manifesto.mensagemDepois, "Pronto.");
}

}  // namespace
}  // namespace pelvarn::update
