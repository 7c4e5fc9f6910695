/*
 * Lists each Dialog value with its name, from the same DialogList.inc that defines the enum.
 */
#include "dialogs/Dialog.h"

namespace sorvane {

std::span<const EnumEntry<Dialog>> ListEnumEntries(Dialog) {
  static constexpr EnumEntry<Dialog> kEntries[] = {
#define SORVANE_DIALOG(name, number) {Dialog::name, #name},
#include "dialogs/DialogList.inc"
#undef SORVANE_DIALOG
  };
  return kEntries;
}

}  // namespace sorvane
