import { describe, expect, it } from 'vitest';
import { DEFAULT_PREFERENCES, PREFERENCES_KEY, load_preferences, update_preferences } from './preferences';

function storage(text: string | null) {
  const items = new Map<string, string>();
  if (text !== null) items.set(PREFERENCES_KEY, text);
  return {
    items,
    getItem: (key: string) => items.get(key) ?? null,
    setItem: (key: string, value: string) => void items.set(key, value),
  };
}

describe('the preferences', () => {
  it.each([
    ['nothing stored', null, {}],
    ['a text that is not JSON', '{expert:', {}],
    ['JSON that is no object', '[true]', {}],
    ['a value of the wrong type or not listed', '{"language":"de","catalogueView":"grid","expert":"yes","inspector":"yes"}', {}],
    ['every key as stored', '{"expert":true,"helpAlways":true,"computeOnOpen":false,"language":"fr","appearance":"dark","inspector":false,"catalogueView":"cards"}', { expert: true, helpAlways: true, computeOnOpen: false, language: 'fr', appearance: 'dark', inspector: false, catalogueView: 'cards' }],
    ['the good keys kept beside the bad', '{"language":"de","appearance":"light","inspector":"yes","extra":1}', { appearance: 'light' }],
  ])('read from %s', (_, text, differences) => {
    expect(load_preferences(storage(text))).toEqual({ ...DEFAULT_PREFERENCES, ...differences });
  });

  it('read as the defaults when the storage itself fails', () => {
    const broken = {
      getItem: () => {
        throw new Error('denied');
      },
      setItem: () => {},
    };
    expect(load_preferences(broken)).toEqual(DEFAULT_PREFERENCES);
    expect(load_preferences(null)).toEqual(DEFAULT_PREFERENCES);
  });

  it('are stored whole after each change, and still change when storing fails', () => {
    const kept = storage(null);
    const merged = update_preferences(DEFAULT_PREFERENCES, { language: 'fr' }, kept);
    expect(merged).toEqual({ ...DEFAULT_PREFERENCES, language: 'fr' });
    expect(JSON.parse(kept.items.get(PREFERENCES_KEY)!)).toEqual(merged);
    const full = {
      getItem: () => null,
      setItem: () => {
        throw new Error('quota');
      },
    };
    expect(update_preferences(merged, { appearance: 'dark' }, full).appearance).toBe('dark');
  });
});
