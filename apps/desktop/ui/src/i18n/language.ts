// The interface language: one value for the whole page, "en" until the root
// view sets it from the language preference on every render.

export type Lang = 'en' | 'fr';
export type LanguagePreference = 'system' | Lang;

let current: Lang = 'en';

export function current_language(): Lang {
  return current;
}

export function set_current_language(lang: Lang): void {
  current = lang;
}

// What the browser says the user reads, most preferred first.
export interface PreferredLanguages {
  languages?: readonly string[];
  language?: string;
}

// The language the page names for itself, when the program serving it was
// told which (`ulvarn serve --lang fr`): it stands for the browser's.
export function served_language(page: Pick<Document, 'querySelector'> | undefined = globalThis.document): string | null {
  return page?.querySelector('meta[name="ulvarn-language"]')?.getAttribute('content') ?? null;
}

function browser_languages(): PreferredLanguages {
  const served = served_language();
  if (served !== null) return { languages: [served] };
  return typeof navigator === 'undefined' ? {} : navigator;
}

// The first preferred language that is French or English, by its primary
// subtag ("fr-CA" and "fr_CH" are French); English when none is.
export function system_language(preferred: PreferredLanguages = browser_languages()): Lang {
  const list =
    preferred.languages && preferred.languages.length > 0
      ? preferred.languages
      : preferred.language
        ? [preferred.language]
        : [];
  for (const entry of list) {
    const primary = entry.toLowerCase().split(/[-_]/)[0];
    if (primary === 'fr') return 'fr';
    if (primary === 'en') return 'en';
  }
  return 'en';
}

export function resolve_language(
  preference: LanguagePreference,
  preferred: PreferredLanguages = browser_languages(),
): Lang {
  return preference === 'system' ? system_language(preferred) : preference;
}
