// The live preview of the report's PDF pages: asked 120 ms after the choice
// last changed, only the newest answer used, each page an SVG image at the
// zoom that fits the pane until the user zooms.

import { useEffect, useLayoutEffect, useRef, useState } from 'preact/hooks';
import { parse_command_error } from '../../bridge/errors';
import { render_message } from '../../i18n/messages';
import { format_count } from '../../i18n/numbers';
import type { ReportChoice, ReportFormat } from '../../state/report_request';
import { shortcut_text } from '../../ui/shortcuts';
import { PAGE_GAP, PAGE_HEIGHT, PAGE_WIDTH, fit_zoom, page_in_view, zoom_in, zoom_out } from './report_choice';

export const PREVIEW_DELAY_MS = 120;

export type ZoomKey = 'in' | 'out' | 'fit';

interface Props {
  choice: ReportChoice;
  format: ReportFormat;
  preview(choice: ReportChoice): Promise<string[]>;
  zoom_keys: { current: (key: ZoomKey) => void };
}

export function page_source(svg: string): string {
  return 'data:image/svg+xml;charset=utf-8,' + encodeURIComponent(svg);
}

export function ReportPreview({ choice, format, preview, zoom_keys }: Props) {
  const [pages, setPages] = useState<string[]>([]);
  const [error, setError] = useState<string | null>(null);
  const [busy, setBusy] = useState(true);
  const [pane_width, setPaneWidth] = useState(643.28);
  const [chosen_zoom, setChosenZoom] = useState<number | null>(null);
  const [page, setPage] = useState(1);
  const pane = useRef<HTMLDivElement>(null);
  const generation = useRef(0);

  const key = JSON.stringify(choice);
  const latest_preview = useRef(preview);
  latest_preview.current = preview;
  useEffect(() => {
    const mine = ++generation.current;
    setBusy(true);
    const timer = setTimeout(() => {
      latest_preview.current(JSON.parse(key) as ReportChoice).then(
        (svgs) => {
          if (mine !== generation.current) return;
          setPages(svgs.map(page_source));
          setError(null);
          setBusy(false);
        },
        (failure) => {
          if (mine !== generation.current) return;
          setPages([]);
          setError(parse_command_error(failure).message);
          setBusy(false);
        },
      );
    }, PREVIEW_DELAY_MS);
    return () => clearTimeout(timer);
  }, [key]);

  useLayoutEffect(() => {
    const element = pane.current;
    if (!element) return;
    const observer = new ResizeObserver(() => setPaneWidth(element.clientWidth));
    observer.observe(element);
    return () => observer.disconnect();
  }, []);

  const fit = fit_zoom(pane_width);
  const zoom = chosen_zoom ?? fit;
  zoom_keys.current = (which) => {
    if (which === 'in') setChosenZoom(zoom_in(zoom));
    else if (which === 'out') setChosenZoom(zoom_out(zoom));
    else setChosenZoom(null);
  };

  const follow = () => {
    const element = pane.current;
    if (element) setPage(page_in_view(element.scrollTop, element.clientHeight, zoom, pages.length));
  };
  useEffect(follow, [pages.length, zoom]);

  const status =
    pages.length > 0
      ? render_message('report-preview.page', 'Live preview · page {page} of {pages}', { page, pages: pages.length })
      : render_message('report-preview.label', 'Live preview');
  const percent = `${format_count(Math.round(zoom * 100))} %`;

  return (
    <section
      class="flex min-w-0 flex-1 flex-col bg-shell"
      aria-label={render_message('report-preview.label', 'Live preview')}
      data-testid="report-preview"
      data-busy={busy ? 'true' : 'false'}
      data-zoom={String(zoom)}
    >
      <div class="flex flex-none items-center gap-2 border-b border-line px-4 py-2 text-[12.5px]">
        <span aria-live="polite" class="text-ink-soft" data-testid="report-preview-status">
          {status}
        </span>
        <div class="ml-auto flex items-center gap-1">
          <button
            type="button"
            class="btn-ghost h-7 px-2 font-mono"
            aria-label={render_message('report-preview.zoom-out', 'Zoom out')}
            title={render_message('report-preview.zoom-out', 'Zoom out')}
            onClick={() => zoom_keys.current('out')}
          >
            {shortcut_text({ key: '−' })}
          </button>
          <button
            type="button"
            class="btn-ghost h-7 min-w-[56px] px-2 font-mono"
            title={render_message('report-preview.zoom-fit', 'Fit the page to the width ({shortcut})', {
              shortcut: shortcut_text({ key: '0' }),
            })}
            data-testid="report-zoom"
            onClick={() => zoom_keys.current('fit')}
          >
            {percent}
          </button>
          <button
            type="button"
            class="btn-ghost h-7 px-2 font-mono"
            aria-label={render_message('report-preview.zoom-in', 'Zoom in')}
            title={render_message('report-preview.zoom-in', 'Zoom in')}
            onClick={() => zoom_keys.current('in')}
          >
            {shortcut_text({ key: '+' })}
          </button>
        </div>
      </div>
      <div ref={pane} class="min-h-0 flex-1 overflow-auto py-6" onScroll={follow} data-testid="report-pages">
        <div class="flex flex-col items-center" style={{ gap: `${PAGE_GAP}px` }}>
          {format !== 'pdf' && (
            <p class="max-w-[595px] px-4 text-center text-[12.5px] text-muted">
              {format === 'docx'
                ? render_message(
                    'report-preview.docx',
                    "These are the PDF's pages. The Word document holds the same sections in the same order; Word lays out its own pages.",
                  )
                : render_message(
                    'report-preview.markdown',
                    "These are the PDF's pages. The Markdown file holds the same sections in the same order, with the figure in an SVG file beside it.",
                  )}
            </p>
          )}
          {error !== null ? (
            <p class="notice-err max-w-[595px] text-center" role="alert">
              {error}
            </p>
          ) : pages.length === 0 ? (
            <p class="flex items-center gap-2 text-muted" role="status">
              <span class="h-4 w-4 animate-spin rounded-full border-2 border-brand-100 border-t-brand-600" />
              {render_message('report-preview.drawing', 'Drawing the preview…')}
            </p>
          ) : (
            pages.map((source, index) => (
              <img
                key={index}
                src={source}
                alt={render_message('report-preview.page-alt', 'Report preview, page {page}', { page: index + 1 })}
                class={`bg-white shadow-[0_1px_2px_rgba(0,0,0,0.08),0_8px_24px_rgba(0,0,0,0.10)] transition-opacity ${busy ? 'opacity-70 delay-200' : ''}`}
                style={{ width: `${PAGE_WIDTH * zoom}px`, height: `${PAGE_HEIGHT * zoom}px`, flex: 'none' }}
              />
            ))
          )}
        </div>
      </div>
    </section>
  );
}
