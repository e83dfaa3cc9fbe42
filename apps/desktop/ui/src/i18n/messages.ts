// The front end's message renderer. Every text is written at its call as a
// dotted key with its English text; the French texts are the Fluent files
// in ./fr, compiled into the page and parsed once, on first use. A French
// message that is missing or cannot be formatted gives the English text.

import { FluentBundle, FluentResource, type FluentValue } from '@fluent/bundle';
import { current_language, type Lang } from './language';

export type MessageArgs = Readonly<Record<string, string | number>>;

const compiled_sources = import.meta.glob('./fr/*.ftl', {
  query: '?raw',
  import: 'default',
  eager: true,
}) as Record<string, string>;

let french_bundle: FluentBundle | null = null;
let replacement: string | null = null;

// « de » before a word, elided before a vowel: « d’effet détectable »,
// « d’Événements », « de puissance ». A word that opens on an h keeps
// « de », as it must before an aspirated h.
export function french_de(word: string): string {
  return /^[aeiouyàâäéèêëîïôöùûüÿæœ]/i.test(word) ? `d’${word}` : `de ${word}`;
}

function text_of(value: FluentValue | undefined): string {
  return value === undefined ? '' : typeof value === 'string' ? value : String(value.valueOf());
}

// A French bundle as the page renders with: without isolation marks, so
// that texts are compared and copied exactly, and with DE($x), « de x »
// elided as French writes it.
export function new_french_bundle(): FluentBundle {
  return new FluentBundle('fr', {
    useIsolating: false,
    functions: { DE: ([word]) => french_de(text_of(word)) },
  });
}

function french(): FluentBundle {
  if (!french_bundle) {
    french_bundle = new_french_bundle();
    const sources =
      replacement === null
        ? Object.keys(compiled_sources)
            .sort()
            .map((path) => compiled_sources[path])
        : [replacement];
    for (const source of sources) french_bundle.addResource(new FluentResource(source));
  }
  return french_bundle;
}

// Puts a catalogue of the given Fluent text in place of the compiled one,
// or the compiled one back with null (tests of the fallbacks).
export function replace_french_catalogue(text: string | null): void {
  replacement = text;
  french_bundle = null;
}

// The Fluent message id of a key: every "." written "--".
export function message_id(key: string): string {
  return key.replaceAll('.', '--');
}

const placeholder = /\{\{|\}\}|\{([A-Za-z_][A-Za-z0-9_]*)\}/g;

// The English template with its arguments: "{{" and "}}" are literal braces,
// a placeholder without an argument stays as written.
export function fill_english(english: string, args: MessageArgs = {}): string {
  return english.replace(placeholder, (match: string, name: string | undefined) => {
    if (match === '{{') return '{';
    if (match === '}}') return '}';
    return name !== undefined && Object.hasOwn(args, name) ? String(args[name]) : match;
  });
}

function render_french(key: string, args: MessageArgs): string | null {
  const bundle = french();
  const message = bundle.getMessage(message_id(key));
  if (!message?.value) return null;
  const errors: Error[] = [];
  const text = bundle.formatPattern(message.value, args, errors);
  return errors.length === 0 ? text : null;
}

export function render_message_in(
  lang: Lang,
  key: string,
  english: string,
  args: MessageArgs = {},
): string {
  if (lang === 'fr') {
    const text = render_french(key, args);
    if (text !== null) return text;
  }
  return fill_english(english, args);
}

export function render_message(key: string, english: string, args: MessageArgs = {}): string {
  return render_message_in(current_language(), key, english, args);
}

// A message whose placeholders named in elements stand for page elements (a
// bold name, a monospaced path): the rendered text cut into its text pieces
// and those elements, in order, empty pieces left out.
export function render_message_with_elements<E>(
  key: string,
  english: string,
  elements: Readonly<Record<string, E>>,
  args: MessageArgs = {},
): (string | E)[] {
  const marked: Record<string, string | number> = { ...args };
  for (const name of Object.keys(elements)) marked[name] = `\u0000${name}\u0000`;
  const pieces = render_message(key, english, marked).split('\u0000');
  const out: (string | E)[] = [];
  pieces.forEach((piece, index) => {
    if (index % 2 === 1 && Object.hasOwn(elements, piece)) out.push(elements[piece]);
    else if (piece !== '') out.push(piece);
  });
  return out;
}
