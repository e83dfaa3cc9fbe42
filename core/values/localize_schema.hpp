#pragma once
// Translation in place of what methods and modifiers describe in English: a
// method's metadata and its parameter schema. Each text is looked up with
// i18n::localize under a key made from a prefix naming its owner and the
// record's identifiers:
//
//   "kernel.<method id>"     a method's own texts
//   "core"                   the engine's shared parameters
//   "modifier.<modifier id>" a modifier's parameters
//
// so that the label of parameter sd of method means-x is looked up under
// kernel.means-x.param.sd.label. Unit labels are keyed by the unit id alone
// (unit.percent), one text serving every parameter that offers the unit.
//
// On an English thread nothing is looked up and nothing changes. On a French
// thread a field is replaced only when the catalogue's text differs from it;
// an empty text is never looked up; a missing key leaves its field in English
// (and is noted as missing). Identifiers, values, bounds and factors are
// never touched, and nothing is added, removed or reordered.
//
// It sits with the records it translates, under the i18n names its callers use.

#include <span>
#include <string>
#include <string_view>

#include "core/values/method_meta.hpp"
#include "core/values/param_spec.hpp"
#include "core/values/parameter_schema.hpp"

namespace sorvelt::i18n {

// Title, summary and synonyms under kernel.<id>.title, .summary and .synonyms.
// The synonyms are looked up as one text joined with " | " and the French text
// is split at " | " again, so the French list may be of another length.
void localize_meta(MethodMeta& meta);

// Every parameter (no option excepted), then every group with its variants,
// every size axis and every target's reason.
void localize_schema(std::string_view prefix, ParameterSchema& schema);

// One parameter: label, help, expert label, typical-range note, unit labels,
// the label and help of every option whose id is not in excepted, and a
// vector's element label.
void localize_param_except(std::string_view prefix, ParamSpec& spec,
                           std::span<const std::string> excepted);

}  // namespace sorvelt::i18n
