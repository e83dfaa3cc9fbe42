// The language a stored result's texts were written in, for a result a
// project file or a recovery copy puts back: a result does not say, and a
// file may have been saved in either language. Its maturity label tells:
// the engine writes it from the method's maturity in the language of the
// run, as it writes the catalogue's labels in the language the catalogue
// was asked in, and the two languages name every maturity apart
// ("Validated", "Validée"). A label the catalogue has in its language
// (whatever the method's maturity is now) is that language's; any other is
// the other language's.

import type { Lang } from '../i18n/language';
import type { ComputeResult, MethodSummary } from '../records/records';

// Unknown before a catalogue has come, or for a result without a label.
export function written_language(
  result: ComputeResult,
  catalogue: readonly MethodSummary[],
  catalogue_language: Lang | null,
): Lang | null {
  const label = result.maturity_label;
  if (catalogue_language === null || catalogue.length === 0 || label === undefined) return null;
  if (catalogue.some((m) => m.maturity_label === label)) return catalogue_language;
  return catalogue_language === 'en' ? 'fr' : 'en';
}
