#pragma once
/* The installer plug-in "aliasreg": creates and removes the database alias through which the
 * program reaches the clinical records. Four commands with the installer's calling convention:
 * each takes (installer window, maximum string length n, installer variables (unused), pointer to
 * the pointer to the top item of the installer's string stack); arguments are popped from the
 * stack and the result ("OK" or "Error-ALIAS") is pushed on it.
 *
 * Stack items are allocated with calloc and freed with free by whoever pops them: an item is the
 * pointer to the next item followed by the zero-terminated text (at most n - 1 characters).
 *
 * Arguments are texts with a three-character tag, compared without regard to case:
 *   "*A*" alias name (required)   "*P*" path, or the server or database of an SQL driver
 *   "*D*" driver                  "*O*" other parameters ("KEY:value;KEY:value", SQL drivers)
 *   "*B*" the ENABLE BCD setting
 * The engine configuration these commands change is the alias file (see records/BArquivoAliases.h):
 * CALVINDO_ALIASES, else Calvindo/aliases.ini in the user's configuration folder. */

#ifdef __cplusplus
extern "C" {
#endif

typedef struct ItemPilhaInstalador {
    struct ItemPilhaInstalador* next;
    char text[1];
} ItemPilhaInstalador;

#if defined(__GNUC__)
#define ALIASREG_EXPORT __attribute__((visibility("default")))
#else
#define ALIASREG_EXPORT
#endif

ALIASREG_EXPORT void AddAlias(void* janela, int tamanhoTexto, char* variaveis, ItemPilhaInstalador** pilha);
ALIASREG_EXPORT void AddAliasDebug(void* janela, int tamanhoTexto, char* variaveis, ItemPilhaInstalador** pilha);
ALIASREG_EXPORT void DeleteAlias(void* janela, int tamanhoTexto, char* variaveis, ItemPilhaInstalador** pilha);
ALIASREG_EXPORT void DeleteAliasDebug(void* janela, int tamanhoTexto, char* variaveis, ItemPilhaInstalador** pilha);

#ifdef __cplusplus
}
#endif
