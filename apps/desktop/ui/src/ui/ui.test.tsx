// @vitest-environment happy-dom
import { render } from 'preact';
import { act } from 'preact/test-utils';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { set_current_language } from '../i18n/language';
import { copy_to_clipboard } from './clipboard';
import { COPY_FEEDBACK_MS, CopyButton } from './copy_button';
import { MaturityChip } from './maturity_chip';
import { relative_time } from './relative_time';
import { role_label } from './role_label';
import { RollingNumber } from './rolling_number';
import { shortcut_text } from './shortcuts';

let root: HTMLElement;
beforeEach(() => {
  root = document.createElement('div');
  document.body.appendChild(root);
});
afterEach(() => {
  render(null, root);
  root.remove();
  set_current_language('en');
  vi.unstubAllGlobals();
  vi.restoreAllMocks();
  vi.useRealTimers();
});

function reduced_motion(on: boolean) {
  vi.stubGlobal('matchMedia', (query: string) => ({ matches: on && query.includes('reduce') }));
}

describe('the maturity chip', () => {
  it.each([
    ['Validated', 'validated', 'bg-ok-bg', true],
    ['beta', 'beta', 'bg-warn-bg', false],
    ['EXPERIMENTAL', 'experimental', 'bg-exp-bg', false],
    ['legacy', 'legacy', 'bg-line-soft', false],
  ])('of %s is drawn as %s', (maturity, id, tone, tick) => {
    render(<MaturityChip maturity={maturity} label="Label" />, root);
    const chip = root.querySelector('span')!;
    expect(chip.dataset.maturity).toBe(id);
    expect(chip.className).toContain(tone);
    expect(chip.textContent).toBe('Label');
    expect(chip.querySelector('svg') !== null).toBe(tick);
  });
});

describe('texts of the shared pieces', () => {
  it.each([
    ['entered', 'entered', 'saisi'],
    ['default', 'default', 'par défaut'],
    ['derived', 'derived', 'dérivé'],
    ['solved', 'solved', 'calculé'],
    ['fixed', 'fixed', 'fixed'],
  ])('the role %s reads %s, in French %s', (role, english, french) => {
    expect(role_label(role)).toBe(english);
    set_current_language('fr');
    expect(role_label(role)).toBe(french);
  });

  it.each([
    [0, 'just now', 'à l’instant'],
    [59_999, 'just now', 'à l’instant'],
    [60_000, '1 min ago', 'il y a 1 min'],
    [59 * 60_000 + 59_999, '59 min ago', 'il y a 59 min'],
    [60 * 60_000, '1 h ago', 'il y a 1 h'],
    [179 * 60_000, '2 h ago', 'il y a 2 h'],
  ])('%s ms ago reads %s, in French %s', (elapsed, english, french) => {
    const now = Date.UTC(2026, 2, 1, 12);
    expect(relative_time(now - elapsed, now)).toBe(english);
    set_current_language('fr');
    expect(relative_time(now - elapsed, now)).toBe(french);
  });

  it.each([
    [{ key: 'K' }, true, '⌘K'],
    [{ key: 'S', shift: true }, true, '⇧⌘S'],
    [{ key: 'I', alt: true }, true, '⌥⌘I'],
    [{ key: 'K' }, false, 'Ctrl+K'],
    [{ key: 'S', shift: true }, false, 'Ctrl+Shift+S'],
    [{ key: 'I', alt: true }, false, 'Ctrl+Alt+I'],
  ])('the shortcut %j reads, on the Mac %s, %s', (keys, mac, text) => {
    expect(shortcut_text(keys, mac)).toBe(text);
  });
});

describe('copying', () => {
  it('uses the clipboard when it can', async () => {
    const writeText = vi.fn(async () => {});
    vi.stubGlobal('navigator', { clipboard: { writeText } });
    await copy_to_clipboard('R call');
    expect(writeText).toHaveBeenCalledWith('R call');
  });

  it('falls back to the copy command on a hidden text area, which it removes', async () => {
    vi.stubGlobal('navigator', { clipboard: { writeText: vi.fn(async () => Promise.reject(new Error('denied'))) } });
    let copied = '';
    const exec = vi.fn(() => {
      copied = (document.activeElement as HTMLTextAreaElement | null)?.value ?? document.querySelector('textarea')!.value;
      return true;
    });
    Object.defineProperty(document, 'execCommand', { value: exec, configurable: true });
    await copy_to_clipboard('Python call');
    expect(exec).toHaveBeenCalledWith('copy');
    expect(copied).toBe('Python call');
    expect(document.querySelector('textarea')).toBeNull();
  });

  it('fails with "copy refused" when nothing copies', async () => {
    vi.stubGlobal('navigator', {});
    Object.defineProperty(document, 'execCommand', { value: () => false, configurable: true });
    await expect(copy_to_clipboard('x')).rejects.toThrow('copy refused');
  });

  it('says on the button whether it copied, for 1800 ms', async () => {
    vi.useFakeTimers();
    vi.stubGlobal('navigator', {});
    Object.defineProperty(document, 'execCommand', { value: () => false, configurable: true });
    render(<CopyButton text={() => 'x'}>Copy the call</CopyButton>, root);
    const button = root.querySelector('button')!;
    await act(async () => {
      button.click();
    });
    expect(button.textContent).toBe('Could not copy');
    await act(async () => {
      vi.advanceTimersByTime(COPY_FEEDBACK_MS);
    });
    expect(button.textContent).toBe('Copy the call');
  });
});

describe('the rolling number', () => {
  it('does not move at first, then rolls the new value in over the old one leaving', async () => {
    reduced_motion(false);
    await act(() => render(<RollingNumber value="64" />, root));
    expect(root.querySelectorAll('.animate-roll-in')).toHaveLength(0);
    expect(root.textContent).toBe('64');
    await act(() => render(<RollingNumber value="70" />, root));
    expect(root.querySelector('.animate-roll-in')?.textContent).toBe('70');
    const leaving = root.querySelector('.animate-roll-out')!;
    expect(leaving.textContent).toBe('64');
    expect(leaving.getAttribute('aria-hidden')).toBe('true');
    await act(() => {
      leaving.dispatchEvent(new Event('animationend'));
    });
    expect(root.querySelector('.animate-roll-out')).toBeNull();
  });

  it('replaces the value at once when less motion is asked for', async () => {
    reduced_motion(true);
    await act(() => render(<RollingNumber value="64" />, root));
    await act(() => render(<RollingNumber value="70" />, root));
    expect(root.querySelector('.animate-roll-out')).toBeNull();
    expect(root.textContent).toBe('70');
  });
});
