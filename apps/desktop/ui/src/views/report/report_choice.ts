// The report dialog's remembered choice, read field by field from the web
// view's storage, and the arithmetic of its preview pane: the zoom steps,
// the zoom that fits a page to the pane and the page in view.
//
// The language setting covers new reports: a report language chosen in the
// dialog is remembered with the interface language it was chosen under, and
// holds only while the interface stays in that language.

import type { Lang } from '../../i18n/language';
import { type ReportChoice, SECTION_KEYS, default_choice } from '../../state/report_request';

export const REPORT_CHOICE_KEY = 'sorvelt.ulvarn.report';

type StorageLike = Pick<Storage, 'getItem' | 'setItem'>;

function storage(): StorageLike | null {
  try {
    return typeof localStorage === 'undefined' ? null : localStorage;
  } catch {
    return null;
  }
}

export function read_choice(language: Lang, store: StorageLike | null = storage()): ReportChoice {
  const defaults = default_choice(language);
  let stored: Record<string, unknown>;
  try {
    const text = store?.getItem(REPORT_CHOICE_KEY);
    if (!text) return defaults;
    const parsed: unknown = JSON.parse(text);
    if (typeof parsed !== 'object' || parsed === null) return defaults;
    stored = parsed as Record<string, unknown>;
  } catch {
    return defaults;
  }
  const sections_in = (typeof stored.sections === 'object' && stored.sections !== null ? stored.sections : {}) as Record<
    string,
    unknown
  >;
  const sections = { ...defaults.sections };
  for (const key of SECTION_KEYS) {
    if (typeof sections_in[key] === 'boolean') sections[key] = sections_in[key] as boolean;
  }
  return {
    format: stored.format === 'docx' || stored.format === 'markdown' ? stored.format : 'pdf',
    sections,
    citationStyle: stored.citationStyle === 'apa' || stored.citationStyle === 'harvard' ? stored.citationStyle : 'vancouver',
    language:
      (stored.language === 'en' || stored.language === 'fr') && stored.interfaceLanguage === language
        ? stored.language
        : language,
  };
}

// The choice, with the interface language it was made under.
export function write_choice(choice: ReportChoice, interface_language: Lang, store: StorageLike | null = storage()): void {
  try {
    store?.setItem(REPORT_CHOICE_KEY, JSON.stringify({ ...choice, interfaceLanguage: interface_language }));
  } catch {
    // The choice still holds for this dialog.
  }
}

// The choice the preview is drawn for: no curve or grid section without
// one on screen.
export function preview_choice(choice: ReportChoice, has_curve: boolean, has_grid: boolean): ReportChoice {
  return {
    ...choice,
    sections: {
      ...choice.sections,
      curve: choice.sections.curve && has_curve,
      sensitivity: choice.sections.sensitivity && has_grid,
    },
  };
}

// An A4 page in points, drawn at one CSS pixel per point at 100 %.
export const PAGE_WIDTH = 595.28;
export const PAGE_HEIGHT = 841.89;
export const PAGE_GAP = 16;
export const ZOOM_STEPS: readonly number[] = [0.5, 0.67, 0.75, 0.9, 1, 1.1, 1.25, 1.5, 1.75, 2];

export function fit_zoom(pane_width: number): number {
  return Math.min(1, Math.max(0.3, (pane_width - 48) / PAGE_WIDTH));
}

export function zoom_in(zoom: number): number {
  return ZOOM_STEPS.find((step) => step > zoom + 0.001) ?? ZOOM_STEPS[ZOOM_STEPS.length - 1];
}

export function zoom_out(zoom: number): number {
  return [...ZOOM_STEPS].reverse().find((step) => step < zoom - 0.001) ?? ZOOM_STEPS[0];
}

// The page a reader is on: the one under the upper third of the pane.
export function page_in_view(scroll_top: number, pane_height: number, zoom: number, pages: number): number {
  const page = Math.floor((scroll_top + pane_height / 3) / (PAGE_HEIGHT * zoom + PAGE_GAP)) + 1;
  return Math.min(Math.max(page, 1), Math.max(pages, 1));
}
