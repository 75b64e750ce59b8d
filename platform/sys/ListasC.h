/* Lists and text lists that cross a C boundary between separately built modules (a 3D host and
 * the host library, the profile library, the detailing library).
 *
 * Both sides use the one C heap of the process: either side grows an array with realloc and
 * appends malloc'ed, NUL-terminated UTF-8 lines ("name=value"); removing a line frees it; the
 * owner of the list frees what is in it, whoever appended it. A list's memory is never freed by
 * the side that only received a pointer to it.
 *
 *   CvTextos t = {0};
 *   CvTextosAcrescentar(&t, "NSd1=12.5");
 *   ...
 *   CvTextosLiberar(&t);     (the owner, at the end)
 *
 * Plain C (C11 and C++20): the layouts are part of the binary contract and are checked below. */
#ifndef PELVARN_SYS_LISTASC_H
#define PELVARN_SYS_LISTASC_H

#include <stddef.h>
#include <stdint.h>
#include <stdlib.h>
#include <string.h>

#ifdef __cplusplus
extern "C" {
#endif

/* A list of pointers to the owner's items. */
typedef struct CvLista {
  void** itens;
  int32_t quantidade;
  int32_t capacidade;
} CvLista;

/* A list of text lines, each malloc'ed and NUL-terminated. */
typedef struct CvTextos {
  char** linhas;
  int32_t quantidade;
  int32_t capacidade;
} CvTextos;

/* The array of a list with room for one more item: the same array when it has room, else a
 * larger one (its items moved) with *capacidade updated; NULL without memory, the old array then
 * left as it was. */
static inline void* CvComEspaco_(void* itens, int32_t quantidade, int32_t* capacidade, size_t tamanho) {
  int32_t nova;
  void* maior;
  if (quantidade < *capacidade) return itens;
  nova = *capacidade < 8 ? 8 : (*capacidade > INT32_MAX / 2 ? INT32_MAX : *capacidade * 2);
  if (nova <= quantidade) return NULL;
  maior = realloc(itens, (size_t)nova * tamanho);
  if (maior != NULL) *capacidade = nova;
  return maior;
}

/* Whether a list read from the other side can be read and grown as it stands: a count that is not
 * negative, no more items than room, and an array wherever there are items or room (an array-less
 * list has room 0, so that the first item added makes its array). A list that is not sound is
 * refused whole, before anything is read from it or written into it. */
static inline int CvContagemIntegra_(const void* itens, int32_t quantidade, int32_t capacidade) {
  return quantidade >= 0 && quantidade <= capacidade && (capacidade == 0 || itens != NULL);
}
static inline int CvListaIntegra(const CvLista* lista) {
  return lista != NULL && CvContagemIntegra_(lista->itens, lista->quantidade, lista->capacidade);
}
static inline int CvTextosIntegra(const CvTextos* textos) {
  return textos != NULL && CvContagemIntegra_(textos->linhas, textos->quantidade, textos->capacidade);
}

/* Appends an item (the pointer itself; the item stays the caller's). 0 without memory. */
static inline int CvListaAcrescentar(CvLista* lista, void* item) {
  void** itens;
  if (lista == NULL) return 0;
  itens = (void**)CvComEspaco_(lista->itens, lista->quantidade, &lista->capacidade, sizeof(void*));
  if (itens == NULL) return 0;
  lista->itens = itens;
  lista->itens[lista->quantidade++] = item;
  return 1;
}

/* A malloc'ed copy of a text (NULL reads as ""); NULL without memory. */
static inline char* CvCopiarTexto(const char* texto) {
  const size_t n = texto != NULL ? strlen(texto) : 0;
  char* copia = (char*)malloc(n + 1);
  if (copia == NULL) return NULL;
  if (n > 0) memcpy(copia, texto, n);
  copia[n] = '\0';
  return copia;
}

/* Appends a malloc'ed copy of the line. 0 without memory. */
static inline int CvTextosAcrescentar(CvTextos* textos, const char* linha) {
  char** linhas;
  char* copia;
  if (textos == NULL) return 0;
  linhas = (char**)CvComEspaco_(textos->linhas, textos->quantidade, &textos->capacidade, sizeof(char*));
  if (linhas == NULL) return 0;
  textos->linhas = linhas;
  copia = CvCopiarTexto(linha);
  if (copia == NULL) return 0;
  textos->linhas[textos->quantidade++] = copia;
  return 1;
}

/* Removes and frees line i (0-based); the lines after it move up. */
static inline void CvTextosRemover(CvTextos* textos, int32_t i) {
  if (textos == NULL || i < 0 || i >= textos->quantidade) return;
  free(textos->linhas[i]);
  memmove(textos->linhas + i, textos->linhas + i + 1, (size_t)(textos->quantidade - i - 1) * sizeof(char*));
  --textos->quantidade;
}

/* Replaces line i with a malloc'ed copy of the text and frees the old one. 0 without memory. */
static inline int CvTextosSubstituir(CvTextos* textos, int32_t i, const char* linha) {
  char* copia;
  if (textos == NULL || i < 0 || i >= textos->quantidade) return 0;
  copia = CvCopiarTexto(linha);
  if (copia == NULL) return 0;
  free(textos->linhas[i]);
  textos->linhas[i] = copia;
  return 1;
}

/* Frees every line and the array (the owner's end of a text list). */
static inline void CvTextosLiberar(CvTextos* textos) {
  int32_t i;
  if (textos == NULL) return;
  for (i = 0; i < textos->quantidade; ++i) free(textos->linhas[i]);
  free(textos->linhas);
  textos->linhas = NULL;
  textos->quantidade = textos->capacidade = 0;
}

/* Frees the array of a list (the items are the owner's to free first). */
static inline void CvListaLiberar(CvLista* lista) {
  if (lista == NULL) return;
  free(lista->itens);
  lista->itens = NULL;
  lista->quantidade = lista->capacidade = 0;
}

#ifdef __cplusplus
}
#define CV_LISTAS_ASSERT_(condicao, texto) static_assert(condicao, texto)
#else
#define CV_LISTAS_ASSERT_(condicao, texto) _Static_assert(condicao, texto)
#endif

CV_LISTAS_ASSERT_(sizeof(CvLista) == 16, "CvLista is 16 bytes");
CV_LISTAS_ASSERT_(offsetof(CvLista, quantidade) == 8 && offsetof(CvLista, capacidade) == 12, "CvLista layout");
CV_LISTAS_ASSERT_(sizeof(CvTextos) == 16, "CvTextos is 16 bytes");
CV_LISTAS_ASSERT_(offsetof(CvTextos, quantidade) == 8 && offsetof(CvTextos, capacidade) == 12, "CvTextos layout");

#endif
