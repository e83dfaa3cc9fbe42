import { afterEach, describe, expect, it } from 'vitest';
import { set_current_language } from '../i18n/language';
import { seal_chip } from './seal_chip';

afterEach(() => set_current_language('en'));

const digest = '0123456789abcdef'.repeat(4);
const status = { digest, sealed_at: '2026-03-01T09:30:00Z', file: 'seals/1.json', unchanged: true, intact: true, count: 1 };

describe('the seal chip', () => {
  it.each([
    [{}, true, 'ok', 'Sealed 2026-03-01 at 09:30 UTC · 0123456789ab', 'Scellé le 2026-03-01 à 09:30 UTC · 0123456789ab'],
    [{ unchanged: false }, true, 'warn', 'Changed since sealed 2026-03-01 at 09:30 UTC', 'Modifié depuis le scellement du 2026-03-01 à 09:30 UTC'],
    [
      { intact: false },
      true,
      'warn',
      'Seal damaged: the sealed document does not match its seal',
      'Sceau endommagé\u202f: le document scellé ne correspond pas à son sceau',
    ],
    [{ intact: false, unchanged: false }, true, 'warn', 'Seal damaged: the sealed document does not match its seal', null],
    // Not saved since sealing: the project's file does not hold the seal yet.
    [
      {},
      false,
      'warn',
      'Sealed 2026-03-01 at 09:30 UTC · 0123456789ab, not saved yet',
      'Scellé le 2026-03-01 à 09:30 UTC · 0123456789ab, pas encore enregistré',
    ],
    [{ unchanged: false }, false, 'warn', 'Changed since sealed 2026-03-01 at 09:30 UTC', null],
  ] as const)('of a seal %j (saved: %s) is %s: %s', (change, saved, tone, english, french) => {
    const chip = seal_chip({ ...status, ...change }, saved);
    expect(chip).toEqual({ text: english, tone, title: digest });
    if (french !== null) {
      set_current_language('fr');
      expect(seal_chip({ ...status, ...change }, saved).text).toBe(french);
    }
  });
});
