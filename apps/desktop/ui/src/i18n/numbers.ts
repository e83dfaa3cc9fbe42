// Numbers as the interface writes them, as the engine writes them in its
// texts: a negative number with the minus sign U+2212 in both languages,
// and in French a decimal comma and a whole part of four or more digits
// grouped by threes with a narrow no-break space (U+202F). A field that
// holds a value keeps the hyphen-minus that one types (entry_number).

import { current_language, type Lang } from './language';

export const NARROW_NBSP = '\u202f';
export const MINUS_SIGN = '\u2212';

const plain_decimal = /^(-?)(\d+)(?:\.(\d+))?$/;

function grouped(digits: string, separator: string): string {
  return digits.replace(/\B(?=(\d{3})+$)/g, separator);
}

function written(text: string, lang: Lang, minus: string): string {
  const parts = plain_decimal.exec(text);
  if (!parts) return text;
  const [, sign, whole, fraction] = parts;
  const head = lang === 'fr' && whole.length >= 4 ? grouped(whole, NARROW_NBSP) : whole;
  const mark = lang === 'fr' ? ',' : '.';
  return (sign ? minus : '') + head + (fraction === undefined ? '' : mark + fraction);
}

// A plain decimal text ("-12345.5") as a reader sees it: "−12345.5",
// in French "−12 345,5"; any other text (an exponent, a word) unchanged.
export function localise_number(text: string, lang: Lang = current_language()): string {
  return written(text, lang, MINUS_SIGN);
}

// A plain decimal text as a field holds it, for the person to edit: the
// language's decimal mark and grouping, the sign as typed ("-12 345,5").
export function entry_number(text: string, lang: Lang = current_language()): string {
  return written(text, lang, '-');
}

// x with exactly d decimals; an exact tie goes away from zero. A number
// that is not zero but that those decimals would write as zero takes the
// plain form instead: a power of 0.0004 reads 0.0004 with three decimals,
// never 0.000.
export function format_fixed(x: number, d: number, lang: Lang = current_language()): string {
  const fixed = x.toFixed(d);
  return x !== 0 && Number(fixed) === 0 ? format_plain(x, lang) : localise_number(fixed, lang);
}

// A standard error beside an estimate written with d decimals: with d
// decimals too, or, where those would write an error above 0 as 0, with its
// first two significant digits (0.812 ± 0.00045, never ± 0.000).
export function format_standard_error(se: number, d: number, lang: Lang = current_language()): string {
  if (!(se > 0) || !Number.isFinite(se) || Number(se.toFixed(d)) !== 0) return format_fixed(se, d, lang);
  return format_fixed(se, Math.min(100, 1 - Math.floor(Math.log10(se))), lang);
}

// The integer nearest to |x|, written in full and grouped by threes, with
// the minus sign in front of a negative x.
export function format_count(x: number, lang: Lang = current_language()): string {
  if (!Number.isFinite(x)) return String(x);
  const digits = BigInt(Math.round(Math.abs(x))).toString();
  return (x < 0 ? MINUS_SIGN : '') + grouped(digits, lang === 'fr' ? NARROW_NBSP : ',');
}

function without_trailing_zeros(text: string): string {
  return text.includes('.') ? text.replace(/0+$/, '').replace(/\.$/, '') : text;
}

// Below this magnitude six decimals would keep one or two significant
// digits of a number: it keeps three (0.0000104, not 0.00001).
const FEW_DECIMALS_BELOW = 1e-4;

// From this magnitude up a double holds no more whole digits: a number
// keeps six significant digits with a power of ten.
const POWER_OF_TEN_FROM = 1e16;

// x with at most six decimals, fewer when its whole part has more than
// eleven digits, so that at most 17 digits are written.
function six_decimals(x: number): string {
  for (let d = 6; ; d -= 1) {
    const text = without_trailing_zeros(x.toFixed(d));
    if (Math.abs(x) < 1e11 || d === 0 || text.replace(/\D/g, '').length <= 17) return text;
  }
}

// x (not zero) with three significant digits, trailing zeros removed.
function three_significant(x: number): string {
  return without_trailing_zeros(x.toFixed(2 - Math.floor(Math.log10(Math.abs(x)))));
}

// x (finite, not zero) with a power of ten without "+": the shortest digits
// that read back as x, rounded to six where there are more, trailing zeros
// removed (4.97143e-10, -2.5e-10, 1e20, 5e-324).
function power_of_ten(x: number): string {
  const shortest = x.toExponential();
  const digits = shortest.indexOf('e') - (x < 0 ? 1 : 0) - (shortest.includes('.') ? 1 : 0);
  const [mantissa, exponent] = (digits > 6 ? x.toExponential(5) : shortest).split('e');
  return `${without_trailing_zeros(mantissa)}e${Number(exponent)}`;
}

// x in English as the engine writes a number: a whole number as such
// (within 1e-9, below 1e15), else at most six decimals, three significant
// digits below 1e-4 where six decimals would keep fewer, and six
// significant digits with a power of ten from 1e16 up and for a number
// that six decimals would write as 0 (4.97143e-10): a number that is not
// zero never reads as zero.
function engine_form(x: number): string {
  if (!Number.isFinite(x)) return String(x);
  const magnitude = Math.abs(x);
  if (magnitude >= POWER_OF_TEN_FROM) return power_of_ten(x);
  const nearest = Math.round(x);
  if (magnitude < 1e15 && Math.abs(x - nearest) < 1e-9 && (nearest !== 0 || x === 0)) return String(nearest);
  const six = six_decimals(x);
  if (Number(six) === 0) return power_of_ten(x);
  return magnitude < FEW_DECIMALS_BELOW ? three_significant(x) : six;
}

// An English number text in lang, a power of ten's mantissa localised and
// its exponent as it stands (2,5e-10), with the given minus sign.
function in_language(text: string, lang: Lang, minus: string): string {
  const [mantissa, exponent] = text.split('e');
  return written(mantissa, lang, minus) + (exponent === undefined ? '' : `e${exponent}`);
}

// A number as a value, in the engine's form (engine_form): 86, 0.497143,
// 0.0000104, 4.97143e-10; French 0,497143 and 4,97143e-10.
export function format_plain(x: number, lang: Lang = current_language()): string {
  return in_language(engine_form(x), lang, MINUS_SIGN);
}

// A number the form puts into a field itself (a default, the fill of a
// list), as the sheet writes it and as one would type it: the plain form
// (0.812252 for 0.8122523963562355, 4.97143e-10) with the field's sign.
export function entry_plain(x: number, lang: Lang = current_language()): string {
  return in_language(engine_form(x), lang, '-');
}

// The decimals a number text shows, a power of ten's counted: 3 for
// "0.812", 15 for "4.97143e-10", none for "86" or "1e16".
export function decimals_shown(text: string): number {
  const [mantissa, exponent] = text.split('e');
  const mark = Math.max(mantissa.lastIndexOf('.'), mantissa.lastIndexOf(','));
  return Math.max(0, (mark < 0 ? 0 : mantissa.length - mark - 1) - Number(exponent ?? 0));
}

// The decimals of the finest of some number texts, at most the 100 that
// toFixed writes.
export function finest_decimals(texts: readonly string[]): number {
  return Math.min(100, Math.max(0, ...texts.map(decimals_shown)));
}

// The size of a difference between numbers shown as `texts`, to the
// decimals of the finest of them: with those decimals (0.013, 0.050), or,
// where a text has a power of ten, rounded to them in the plain form (7e-10
// between 1e-9 and 3e-10). One that is not zero never reads as zero.
export function format_difference(size: number, texts: readonly string[], lang: Lang = current_language()): string {
  const d = finest_decimals(texts);
  if (!texts.some((text) => text.includes('e'))) return format_fixed(size, d, lang);
  const rounded = Number(size.toFixed(d));
  return format_plain(rounded === 0 ? size : rounded, lang);
}

// What a number in a text is part of when a word of a reference stands
// before it, or a letter touches it (σ0², R1).
const REFERENCE_BEFORE = /(?:§|\b(?:Table|Tables|Equation|Equations|Eq\.|Example|Examples|[Cc]hapter|[Ss]ection|Figure|Box|[Rr]elations?|Appendix|[Vv]ersion)\s)\s*$|[\p{L}_]$/u;
const NUMBER_IN_TEXT = /\d+(?:,\d{3})*(?:\.\d+)*(?!\d)/g;

// The numbers of an English text (a published example's inputs) as the
// language writes them: in French a decimal comma, a whole part grouped
// in English (4,000) grouped by a narrow no-break space, and a semicolon
// between the numbers of a list that has decimal commas. A dotted
// reference (§7.3.4.1, Table 8.6, Equation 4.2) stays as it stands.
export function localise_numbers_in(text: string, lang: Lang = current_language()): string {
  if (lang !== 'fr') return text;
  const spans: { start: number; end: number; text: string; decimal: boolean }[] = [];
  for (const match of text.matchAll(NUMBER_IN_TEXT)) {
    const start = match.index;
    const number = match[0];
    const dots = number.split('.').length - 1;
    if (dots > 1 || REFERENCE_BEFORE.test(text.slice(0, start))) continue;
    const [whole, fraction] = number.split('.');
    const grouped = whole.replaceAll(',', NARROW_NBSP);
    spans.push({ start, end: start + number.length, text: fraction === undefined ? grouped : `${grouped},${fraction}`, decimal: fraction !== undefined });
  }
  let out = '';
  let at = 0;
  spans.forEach((span, i) => {
    let between = text.slice(at, span.start);
    const previous = spans[i - 1];
    if (previous && between === ', ' && (previous.decimal || span.decimal)) between = `${NARROW_NBSP}; `;
    out += between + span.text;
    at = span.end;
  });
  return out + text.slice(at);
}

// The confidence of an interval at level α, in per cent with the digits it
// has: 95, 97.5, 99.9, never rounded to a whole percent.
export function confidence_percent(alpha: number, lang: Lang = current_language()): string {
  return format_plain(100 * (1 - alpha), lang);
}

// One component of a result's size, as the engine gives it.
export interface SizeComponent {
  axis_id: string;
  stage: 'analysed' | 'recruited';
  value: number;
  exact: number;
  whole: boolean;
}

export function format_size(component: SizeComponent, lang: Lang = current_language()): string {
  return component.whole ? localise_number(String(component.value), lang) : format_plain(component.exact, lang);
}

export function list_separator(lang: Lang = current_language()): string {
  return lang === 'fr' ? `${NARROW_NBSP}; ` : ', ';
}

export function clause_separator(lang: Lang = current_language()): string {
  return lang === 'fr' ? `${NARROW_NBSP}; ` : '; ';
}

const plural_rules = new Map<Lang, Intl.PluralRules>();

// Whether the language's plural rule puts n in the category "one".
export function is_singular(n: number, lang: Lang = current_language()): boolean {
  let rules = plural_rules.get(lang);
  if (!rules) {
    rules = new Intl.PluralRules(lang);
    plural_rules.set(lang, rules);
  }
  return rules.select(n) === 'one';
}
