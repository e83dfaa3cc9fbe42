// "Generate report…": the choices (format, language, citation style,
// sections) at the left and, at the right, the live preview of the PDF's
// pages that follows every change. The dialog remembers the last choice.

import { useEffect, useLayoutEffect, useRef, useState } from 'preact/hooks';
import type { Lang } from '../../i18n/language';
import { render_message } from '../../i18n/messages';
import {
  type CitationStyle,
  type ReportChoice,
  type ReportFormat,
  type ReportSections,
  SECTION_KEYS,
} from '../../state/report_request';
import { shortcut_text } from '../../ui/shortcuts';
import { ReportPreview } from './report_preview';
import { preview_choice, read_choice, write_choice } from './report_choice';

export interface ReportDialogProps {
  language: Lang;
  subject: string | null;
  has_curve: boolean;
  grid_cells: number | null;
  narrative_edited: boolean;
  preview(choice: ReportChoice): Promise<string[]>;
  generate(choice: ReportChoice): void;
  close(): void;
}

const FORMATS: ReportFormat[] = ['pdf', 'docx', 'markdown'];
const STYLES: CitationStyle[] = ['vancouver', 'apa', 'harvard'];

function format_label(format: ReportFormat): string {
  return { pdf: 'PDF', docx: 'Word', markdown: 'Markdown' }[format];
}

function format_note(format: ReportFormat): string {
  switch (format) {
    case 'pdf':
      return render_message('report-dialog.format.pdf', 'ready to attach or print');
    case 'docx':
      return render_message('report-dialog.format.docx', 'to edit into the protocol');
    case 'markdown':
      return render_message('report-dialog.format.markdown', 'the figure is saved beside it as an SVG');
  }
}

function generate_label(format: ReportFormat): string {
  switch (format) {
    case 'pdf':
      return render_message('report-dialog.generate.pdf', 'Generate PDF…');
    case 'docx':
      return render_message('report-dialog.generate.docx', 'Generate Word document…');
    case 'markdown':
      return render_message('report-dialog.generate.markdown', 'Generate Markdown file…');
  }
}

function style_label(style: CitationStyle): string {
  return { vancouver: 'Vancouver', apa: 'APA', harvard: 'Harvard' }[style];
}

function style_note(style: CitationStyle): string {
  switch (style) {
    case 'vancouver':
      return render_message('report-dialog.style.vancouver', 'numbered, as most medical journals and protocols');
    case 'apa':
      return render_message('report-dialog.style.apa', 'author–date, 7th edition');
    case 'harvard':
      return render_message('report-dialog.style.harvard', 'author–date');
  }
}

interface SectionRow {
  key: keyof ReportSections;
  label: string;
  note: string;
  disabled: boolean;
}

function section_rows(props: ReportDialogProps): SectionRow[] {
  const rows: Record<keyof ReportSections, Omit<SectionRow, 'key'>> = {
    narrative: {
      label: render_message('report-dialog.section.narrative', 'Justification'),
      note: props.narrative_edited
        ? render_message('report-dialog.section.narrative.edited', 'your edited sentence')
        : render_message('report-dialog.section.narrative.engine', 'the protocol sentence'),
      disabled: false,
    },
    assumptions: {
      label: render_message('report-dialog.section.assumptions', 'Assumptions'),
      note: render_message('report-dialog.section.assumptions.note', 'every input, with its status'),
      disabled: false,
    },
    curve: {
      label: render_message('report-dialog.section.curve', 'Design curve'),
      note: props.has_curve
        ? render_message('report-dialog.section.curve.shown', 'as on screen')
        : render_message('report-dialog.section.curve.none', 'none on screen'),
      disabled: !props.has_curve,
    },
    sensitivity: {
      label: render_message('report-dialog.section.sensitivity', 'Sensitivity table'),
      note:
        props.grid_cells !== null
          ? render_message('report-dialog.section.sensitivity.cells', '{count} cells, as on the Sensitivity tab', {
              count: props.grid_cells,
            })
          : render_message('report-dialog.section.sensitivity.none', 'no sensitivity grid on screen'),
      disabled: props.grid_cells === null,
    },
    validation: {
      label: render_message('report-dialog.section.validation', 'Validation summary'),
      note: render_message('report-dialog.section.validation.note', "the method's published examples, run now"),
      disabled: false,
    },
    reproducibility: {
      label: render_message('report-dialog.section.reproducibility', 'Reproducibility'),
      note: render_message('report-dialog.section.reproducibility.note', 'method, engine, fingerprint'),
      disabled: false,
    },
  };
  return SECTION_KEYS.map((key) => ({ key, ...rows[key] }));
}

const FOCUSABLE = 'button:not([disabled]), [href], input:not([disabled]), select, textarea, [tabindex]:not([tabindex="-1"])';

export function ReportDialog(props: ReportDialogProps) {
  const [choice, setChoice] = useState<ReportChoice>(() => read_choice(props.language));
  const panel = useRef<HTMLDivElement>(null);
  const generate_button = useRef<HTMLButtonElement>(null);
  const zoom_keys = useRef<(key: 'in' | 'out' | 'fit') => void>(() => {});

  const generate = () => {
    write_choice(choice, props.language);
    props.generate(choice);
  };

  useLayoutEffect(() => {
    const before = document.activeElement as HTMLElement | null;
    generate_button.current?.focus();
    // Once the frame under the dialog can take the focus again.
    return () => void setTimeout(() => before?.focus?.());
  }, []);

  // The dialog hears the keys before anything else on the page.
  const latest = useRef({ generate, close: props.close });
  latest.current = { generate, close: props.close };
  useEffect(() => {
    const on_key = (event: KeyboardEvent) => {
      // The palette, opened over the dialog, keeps its own keys.
      if ((event.target as Element | null)?.closest?.('[data-testid="palette"]')) return;
      const primary = event.metaKey || event.ctrlKey;
      let handled = true;
      if (event.key === 'Escape') latest.current.close();
      else if (primary && event.key === 'Enter') latest.current.generate();
      else if (primary && (event.key === '=' || event.key === '+')) zoom_keys.current('in');
      else if (primary && event.key === '-') zoom_keys.current('out');
      else if (primary && event.key === '0') zoom_keys.current('fit');
      else if (event.key === 'Tab') handled = keep_focus_inside(event, panel.current);
      else handled = false;
      if (handled) {
        event.preventDefault();
        event.stopImmediatePropagation();
      }
    };
    window.addEventListener('keydown', on_key, { capture: true });
    return () => window.removeEventListener('keydown', on_key, { capture: true });
  }, []);

  const rows = section_rows(props);
  const shown = preview_choice(choice, props.has_curve, props.grid_cells !== null);
  const set = (patch: Partial<ReportChoice>) => setChoice((c) => ({ ...c, ...patch }));
  const title = render_message('report-dialog.title', 'Generate report');

  return (
    <div class="fixed inset-0 z-50 flex animate-fade items-stretch justify-center bg-ink/35 p-3 min-[1100px]:p-6">
      <div
        ref={panel}
        role="dialog"
        aria-modal="true"
        aria-labelledby="report-dialog-title"
        class="flex w-full max-w-[1280px] animate-spring flex-col overflow-hidden rounded-2xl bg-panel shadow-sheet"
        data-testid="report-dialog"
      >
        <header class="flex flex-none items-center gap-3 border-b border-line px-5 py-3">
          <div class="min-w-0">
            <h2 id="report-dialog-title" class="text-[16px] font-semibold">
              {title}
            </h2>
            {props.subject && (
              <p class="truncate text-[12.5px] text-muted" title={props.subject} data-testid="report-subject">
                {props.subject}
              </p>
            )}
          </div>
          <div class="ml-auto flex flex-none items-center gap-2">
            <button type="button" class="btn" onClick={props.close}>
              {render_message('common.cancel', 'Cancel')}
              <kbd class="kbd">esc</kbd>
            </button>
            <button ref={generate_button} type="button" class="btn-primary" data-testid="report-generate" onClick={generate}>
              {generate_label(choice.format)}
              <kbd class="kbd">{shortcut_text({ key: '↵' })}</kbd>
            </button>
          </div>
        </header>
        <div class="flex min-h-0 flex-1">
          <div class="w-[340px] flex-none overflow-auto border-r border-line p-5" data-testid="report-choices">
            <h3 class="eyebrow">{render_message('report-dialog.format', 'Format')}</h3>
            <div class="mt-2 grid grid-cols-3 gap-2" role="radiogroup" aria-label={render_message('report-dialog.format', 'Format')}>
              {FORMATS.map((format) => (
                <button
                  key={format}
                  type="button"
                  role="radio"
                  aria-checked={choice.format === format}
                  class={`rounded-xl border p-2 text-left ${choice.format === format ? 'border-brand-600 bg-brand-50' : 'border-line hover:bg-surface-2'}`}
                  onClick={() => set({ format })}
                >
                  <span class="block text-[13px] font-semibold">{format_label(format)}</span>
                  <span class="block text-[11.5px] leading-snug text-muted">{format_note(format)}</span>
                </button>
              ))}
            </div>
            <h3 class="eyebrow mt-5">{render_message('report-dialog.language', 'Language')}</h3>
            <div class="seg mt-2" role="radiogroup" aria-label={render_message('report-dialog.language', 'Language')}>
              {(['en', 'fr'] as const).map((language) => (
                <button
                  key={language}
                  type="button"
                  role="radio"
                  lang={language}
                  class="seg-item flex-1"
                  aria-checked={choice.language === language}
                  onClick={() => set({ language })}
                >
                  {language === 'en' ? 'English' : 'Français'}
                </button>
              ))}
            </div>
            <h3 class="eyebrow mt-5">{render_message('report-dialog.style', 'Citation style')}</h3>
            <div class="seg mt-2" role="radiogroup" aria-label={render_message('report-dialog.style', 'Citation style')}>
              {STYLES.map((style) => (
                <button
                  key={style}
                  type="button"
                  role="radio"
                  class="seg-item flex-1"
                  title={style_note(style)}
                  aria-checked={choice.citationStyle === style}
                  onClick={() => set({ citationStyle: style })}
                >
                  {style_label(style)}
                </button>
              ))}
            </div>
            <p class="mt-1.5 text-[12px] text-muted">{style_note(choice.citationStyle)}</p>
            <h3 class="eyebrow mt-5">{render_message('report-dialog.sections', 'Sections')}</h3>
            <ul class="mt-2 flex flex-col gap-2">
              {rows.map((row) => (
                <li key={row.key} class={`flex items-center gap-3 ${row.disabled ? 'opacity-60' : ''}`} data-section={row.key}>
                  <div class="min-w-0 flex-1">
                    <div class="text-[13px] font-medium">{row.label}</div>
                    <div class="text-[12px] text-muted">{row.note}</div>
                  </div>
                  <button
                    type="button"
                    role="switch"
                    class="switch"
                    aria-label={row.label}
                    aria-checked={row.disabled ? false : choice.sections[row.key]}
                    disabled={row.disabled}
                    onClick={() => set({ sections: { ...choice.sections, [row.key]: !choice.sections[row.key] } })}
                  />
                </li>
              ))}
            </ul>
            <p class="mt-3 text-[12px] text-muted">
              {render_message('report-dialog.sections.always', 'The design size, any notes and the references are always included.')}
            </p>
          </div>
          <ReportPreview choice={shown} format={choice.format} preview={props.preview} zoom_keys={zoom_keys} />
        </div>
      </div>
    </div>
  );
}

// Tab and Shift+Tab go round the dialog's own elements.
function keep_focus_inside(event: KeyboardEvent, panel: HTMLElement | null): boolean {
  if (!panel) return false;
  const items = [...panel.querySelectorAll<HTMLElement>(FOCUSABLE)];
  if (items.length === 0) return false;
  const first = items[0];
  const last = items[items.length - 1];
  const active = document.activeElement as HTMLElement | null;
  if (!active || !panel.contains(active)) {
    first.focus();
    return true;
  }
  if (event.shiftKey && active === first) {
    last.focus();
    return true;
  }
  if (!event.shiftKey && active === last) {
    first.focus();
    return true;
  }
  return false;
}
