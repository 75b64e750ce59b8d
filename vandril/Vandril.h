/* The export of the profile selection wizard bin/libVandril.so, for callers written in C or C++.
 *
 *   unsigned char Execute(char* designacao, char* area, char* inercia, const char* unidade,
 *                         float* dimensoes, EST_tipo_perfil** tipos);
 *
 * designacao, area, inercia  fields of VANDRIL_CAMPO (100) characters. In: the current
 *                 designation (may be empty) and area text ('.' decimal point). Out on OK: the new
 *                 designation, the area text and the moment-of-inertia text shown by the wizard,
 *                 each at most 99 characters and a NUL; nothing beyond that is written.
 * unidade         "cm", "m" or "mm" (any case), shown after the area with "²". The area and inertia
 *                 texts are in m² and m⁴ for "m", in cm² and cm⁴ for any other unit.
 * dimensoes       eight floats, written on OK: d, bf, tf, tw, -2, -2, -2, -2 for rolled U and I,
 *                 W, PS, CS and VS (types 20, 21, 23 to 26); d, b, c, t, B, -2, -2, -2 for the
 *                 other types. mm; -2 where the type has no such dimension, -1 where it has one
 *                 but no value is known.
 * tipos           VANDRIL_REGISTROS (40) pointers to the caller's records. Record i (0 to 27)
 *                 belongs to type i: habilitado > 0 lists the type; tipo is the type its list
 *                 entry selects (the caller sets record i to i); posicao receives the place of
 *                 the entry in the list when the wizard opens; valor of records 0 to 7 receives
 *                 d, b, c, t, B, bf, tf, tw on OK. Records 28 to 39 are not types.
 *
 * OK confirms only a profile whose area, moment of inertia and dimensions are positive and finite
 * (the window says so and stays open otherwise).
 *
 * Returns non-zero when the user confirmed with OK. Cancel, closing the window, a null argument or
 * a failure return 0 and write nothing but the posicao fields.
 *
 * The wizard opens modally in the caller's running Qt application. Without one, Execute returns 0
 * and says why on standard error. Tests set VANDRIL_AUTO to "ok" or "cancel": the wizard then
 * opens without a window, confirms or cancels at once (a profile OK refuses is cancelled), and
 * message boxes go to standard error.
 *
 * The library finds its form resources (forms/), pictures (imagens/) and lists (Listas/) in its
 * own folder. One call at a time. */
#ifndef VANDRIL_VANDRIL_H
#define VANDRIL_VANDRIL_H

#ifdef __cplusplus
extern "C" {
#endif

#define VANDRIL_CAMPO 100
#define VANDRIL_REGISTROS 40
#define VANDRIL_TIPOS 28
#define VANDRIL_DIMENSOES 8

typedef struct EST_tipo_perfil {
  float habilitado; /* 1: the type may be chosen; -1: it may not */
  float tipo;       /* type code its list entry selects */
  float posicao;    /* place in the wizard's type list (written by the wizard) */
  float valor;      /* a chosen dimension (records 0 to 7, written on OK) */
} EST_tipo_perfil;

unsigned char Execute(char* designacao, char* area, char* inercia, const char* unidade,
                      float* dimensoes, EST_tipo_perfil** tipos);

typedef unsigned char (*VandrilExecute)(char*, char*, char*, const char*, float*, EST_tipo_perfil**);

#ifdef __cplusplus
}
#endif

#endif
