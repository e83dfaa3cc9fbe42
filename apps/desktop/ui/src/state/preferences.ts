// The user's preferences, kept in the web view's storage as one JSON object.
// A value that cannot be read, of any key or of the whole, gives the
// default; a failure to store is ignored (the choice still holds while the
// page is open).

import type { LanguagePreference } from '../i18n/language';

export type Appearance = 'system' | 'light' | 'dark';

export interface Preferences {
  expert: boolean;
  helpAlways: boolean;
  computeOnOpen: boolean;
  language: LanguagePreference;
  appearance: Appearance;
  inspector: boolean;
  catalogueView: 'list' | 'cards';
}

export const PREFERENCES_KEY = 'sorvelt.ulvarn.prefs';

export const DEFAULT_PREFERENCES: Readonly<Preferences> = {
  expert: false,
  helpAlways: false,
  computeOnOpen: true,
  language: 'system',
  appearance: 'system',
  inspector: true,
  catalogueView: 'list',
};

type StorageLike = Pick<Storage, 'getItem' | 'setItem'>;

function default_storage(): StorageLike | null {
  try {
    return typeof localStorage === 'undefined' ? null : localStorage;
  } catch {
    return null;
  }
}

function one_of<T extends string>(value: unknown, allowed: readonly T[], fallback: T): T {
  return allowed.includes(value as T) ? (value as T) : fallback;
}

function flag(value: unknown, fallback: boolean): boolean {
  return typeof value === 'boolean' ? value : fallback;
}

export function load_preferences(storage: StorageLike | null = default_storage()): Preferences {
  let stored: unknown;
  try {
    const text = storage?.getItem(PREFERENCES_KEY);
    if (text === null || text === undefined) return { ...DEFAULT_PREFERENCES };
    stored = JSON.parse(text);
  } catch {
    return { ...DEFAULT_PREFERENCES };
  }
  if (typeof stored !== 'object' || stored === null || Array.isArray(stored)) return { ...DEFAULT_PREFERENCES };
  const p = stored as Record<string, unknown>;
  const d = DEFAULT_PREFERENCES;
  return {
    expert: flag(p.expert, d.expert),
    helpAlways: flag(p.helpAlways, d.helpAlways),
    computeOnOpen: flag(p.computeOnOpen, d.computeOnOpen),
    language: one_of(p.language, ['system', 'en', 'fr'] as const, d.language),
    appearance: one_of(p.appearance, ['system', 'light', 'dark'] as const, d.appearance),
    inspector: flag(p.inspector, d.inspector),
    catalogueView: p.catalogueView === 'cards' ? 'cards' : 'list',
  };
}

// The patch merged over current, stored whole; the merged record.
export function update_preferences(
  current: Preferences,
  patch: Partial<Preferences>,
  storage: StorageLike | null = default_storage(),
): Preferences {
  const merged = { ...current, ...patch };
  try {
    storage?.setItem(PREFERENCES_KEY, JSON.stringify(merged));
  } catch {
    // The preference still applies while the page stays open.
  }
  return merged;
}
