// The colour theme: the document root's data-theme, "light" or "dark", and
// inside the shell the native window's appearance.

import { set_window_theme } from '../bridge/transport';
import type { Appearance } from './preferences';

const dark_query = '(prefers-color-scheme: dark)';

function system_is_dark(): boolean {
  try {
    return window.matchMedia(dark_query).matches;
  } catch {
    return false;
  }
}

export function resolve_appearance(appearance: Appearance, dark = system_is_dark()): 'light' | 'dark' {
  return appearance === 'system' ? (dark ? 'dark' : 'light') : appearance;
}

export function apply_theme(appearance: Appearance): void {
  const theme = resolve_appearance(appearance);
  const root = document.documentElement;
  root.dataset.theme = theme;
  root.style.colorScheme = theme;
  set_window_theme(appearance === 'system' ? null : appearance).catch(() => {});
}

// While the preference is "system", a change of the system's scheme
// re-applies it; the returned function stops listening.
export function follow_system_scheme(appearance: Appearance): () => void {
  if (appearance !== 'system' || typeof window.matchMedia !== 'function') return () => {};
  const query = window.matchMedia(dark_query);
  const reapply = () => apply_theme('system');
  query.addEventListener('change', reapply);
  return () => query.removeEventListener('change', reapply);
}
