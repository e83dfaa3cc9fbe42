// The panel that replaces the result sheet while a simulated calculation
// runs: what the engine is doing, its progress with a way to cancel it,
// the estimate so far and, once the size search has tried two sizes, a
// chart and a table of the sizes tried.

import type { PowerWords, Progress } from '../../records/records';
import { sentence_lower } from '../../display/value_text';
import { render_message } from '../../i18n/messages';
import { format_count, format_fixed, format_plain, format_standard_error } from '../../i18n/numbers';
import {
  CHART_WIDTH,
  chart_x,
  type PlacedLabel,
  chart_y,
  done_percent,
  explanation,
  headline,
  placed_labels,
  search_trace,
  size_tick_step,
} from './search_progress';

export interface SimulationProgressProps {
  progress: Progress;
  trace: readonly Progress[];
  // The target power, when the form has one; the first size axis's short
  // label in lower case; the seed set; the method's name for its power.
  target: number | null;
  axis: string;
  seed: string | null;
  quantity: PowerWords | null;
  onCancel(): void;
}

export function SimulationProgress({ progress, trace, target, axis, seed, quantity, onCancel }: SimulationProgressProps) {
  const grid = progress.phase === 'grid';
  const search = search_trace(trace, progress, target);
  const phrase = quantity?.phrase ?? null;
  const title = headline(progress, axis, phrase);
  const why = explanation(progress, search.short, phrase);
  const named = sentence_lower(quantity?.label ?? render_message('simulation.live.power', 'Power'));
  const figures: string[] = [
    grid
      ? render_message('simulation.live.cells', '{done} of {total} cells', {
          done: format_count(progress.done),
          total: format_count(progress.total),
        })
      : render_message('simulation.live.replications', '{done} of {total} replications', {
          done: format_count(progress.done),
          total: format_count(progress.total),
        }),
  ];
  if (!grid) {
    if (Number.isFinite(progress.estimate) && Number.isFinite(progress.mc_se)) {
      figures.push(
        render_message('simulation.live.estimate', '{quantity} so far {estimate} ± {se}', {
          quantity: named,
          estimate: format_fixed(progress.estimate, 4),
          se: format_standard_error(progress.mc_se, 4),
        }),
      );
    }
    if (target !== null) {
      figures.push(render_message('simulation.live.target', 'target {target}', { target: format_plain(target) }));
    }
    if (seed !== null) figures.push(render_message('simulation.live.seed', 'seed {seed}', { seed }));
  }
  const percent = done_percent(progress);
  return (
    <section class="card flex flex-col gap-4 p-5" role="status" aria-live="polite" data-testid="simulation-progress">
      <div class="flex items-start gap-3">
        <span class="mt-1.5 h-4 w-4 flex-none animate-spin rounded-full border-2 border-brand-100 border-t-brand-600" />
        <div class="min-w-0 flex-1">
          <h2 class="text-[20px] font-semibold leading-tight" data-testid="simulation-headline">
            {title}
          </h2>
          {why && <p class="mt-1 text-[13px] text-muted">{why}</p>}
        </div>
        <button type="button" class="btn" onClick={onCancel}>
          {render_message('simulation.cancel', 'Cancel')}
        </button>
      </div>
      <div
        class="h-2 overflow-hidden rounded-full bg-track"
        role="progressbar"
        aria-label={title}
        aria-valuemin={0}
        aria-valuemax={progress.total}
        aria-valuenow={progress.done}
      >
        <div class="h-full bg-brand-600 transition-[width]" style={{ width: `${percent}%` }} />
      </div>
      <p class="font-mono text-[12.5px] text-ink-soft" data-testid="simulation-figures">
        {figures.join(' · ')}
      </p>
      {search.searched.length >= 2 && (
        <SearchChart progress={progress} search={search} target={target} axis={axis} quantity={named} />
      )}
    </section>
  );
}

function SearchChart({
  progress,
  search,
  target,
  axis,
  quantity,
}: {
  progress: Progress;
  search: ReturnType<typeof search_trace>;
  target: number | null;
  axis: string;
  quantity: string;
}) {
  const tried = [...search.searched, ...search.confirmed];
  const largest = Math.max(...tried.map((r) => r.size ?? 0), 1);
  const x = (size: number) => chart_x(size, largest);
  const step = size_tick_step(largest);
  const ticks: number[] = [];
  for (let t = 0; t <= largest * 1.06; t += step) ticks.push(t);
  const interval = (r: Progress, stroke: string, width: number) => (
    <line
      x1={x(r.size!)}
      x2={x(r.size!)}
      y1={chart_y(r.estimate - 2 * r.mc_se)}
      y2={chart_y(r.estimate + 2 * r.mc_se)}
      stroke={stroke}
      stroke-width={width}
    />
  );
  const label = (l: PlacedLabel) => (
    <g key={l.key} data-testid="search-label">
      <polyline points={`${l.x},${l.y + 8} ${l.x},${l.ly} ${l.lx},${l.ly}`} fill="none" stroke="var(--color-line-strong)" />
      <text
        x={l.on_left ? l.lx - 4 : l.lx + 4}
        y={l.ly + 4}
        text-anchor={l.on_left ? 'end' : 'start'}
        class="font-mono"
        font-size="11.5"
        font-weight={l.bold ? 700 : 400}
        fill="var(--color-ink)"
      >
        {l.text}
      </text>
    </g>
  );
  const running = search.confirmed.find((r) => r.size === progress.size && progress.phase === 'confirm');
  const four = (v: number) => format_fixed(v, 4);
  const three = (v: number) => format_fixed(v, 3);
  // The size being confirmed first, then the sizes that fell short, the
  // nearest to it first: a label that would run into one already placed is
  // thinned out.
  const at = (r: Progress) => ({ key: `label-${r.size}`, x: x(r.size!), y: chart_y(r.estimate) });
  const short = search.confirmed
    .filter((r) => r !== running && r.total > 0 && r.done === r.total && target !== null && r.estimate < target)
    .map((r, k) => ({ r, k }))
    .sort((a, b) => Math.abs(a.r.size! - (progress.size ?? 0)) - Math.abs(b.r.size! - (progress.size ?? 0)));
  const labels = placed_labels([
    ...(running
      ? [{ ...at(running), text: `${format_count(running.size!)} · ${four(running.estimate)} ± ${format_standard_error(running.mc_se, 4)}`, below: 70, left: false, bold: true }]
      : []),
    ...short.map(({ r, k }) => ({
      ...at(r),
      text: render_message('simulation.live.short-label', '{size} · {estimate}, short of {target}', {
        size: format_count(r.size!),
        estimate: four(r.estimate),
        target: format_plain(target!),
      }),
      below: 100 + 2 * k,
      left: true,
      bold: false,
    })),
  ]);
  return (
    <figure class="flex flex-col gap-2">
      <figcaption class="flex flex-wrap items-center gap-x-4 gap-y-1 text-[12px] text-muted">
        <span class="font-semibold text-ink-soft">{render_message('simulation.live.chart', 'The search so far')}</span>
        <KeyItem symbol={<SearchedMark />} text={render_message('simulation.live.key.searched', 'Searched, ± 2 SE')} />
        <KeyItem symbol={<ConfirmedMark fill="var(--color-panel)" />} text={render_message('simulation.live.key.confirmed', 'Confirmed at the full budget')} />
        <KeyItem symbol={<ConfirmedMark fill="var(--color-signal)" />} text={render_message('simulation.live.key.running', 'Running')} />
      </figcaption>
      <svg
        viewBox="-40 -14 664 280"
        class="w-full"
        data-testid="search-chart"
        role="img"
        aria-label={render_message('simulation.live.chart.label', '{quantity} at each size the search tried so far', {
          quantity: sentence_lower(quantity),
        })}
      >
        {[0, 0.2, 0.4, 0.6, 0.8, 1].map((v) => (
          <g key={v}>
            <line x1={0} x2={CHART_WIDTH} y1={chart_y(v)} y2={chart_y(v)} stroke="var(--color-grid)" />
            <text x={-10} y={chart_y(v) + 4} text-anchor="end" class="font-mono" font-size="11" fill="var(--color-muted)">
              {v === 0 ? '0' : format_fixed(v, 1)}
            </text>
          </g>
        ))}
        {ticks.map((t) => (
          <text key={t} x={x(t)} y={240} text-anchor="middle" class="font-mono" font-size="11" fill="var(--color-muted)">
            {format_count(t)}
          </text>
        ))}
        <text x={CHART_WIDTH} y={260} text-anchor="end" font-size="11" fill="var(--color-muted)">
          {axis}
        </text>
        {target !== null && (
          <line
            x1={0}
            x2={CHART_WIDTH}
            y1={chart_y(target)}
            y2={chart_y(target)}
            stroke="var(--color-ink)"
            stroke-dasharray="5 4"
            stroke-width={1.2}
            opacity={0.5}
          />
        )}
        {search.searched.map((r) => (
          <g key={`s-${r.size}`}>
            {interval(r, 'var(--color-line-strong)', 1.5)}
            <circle cx={x(r.size!)} cy={chart_y(r.estimate)} r={3.5} fill="var(--color-ink-soft)" />
          </g>
        ))}
        {search.confirmed.map((r) => (
          <g key={`c-${r.size}`}>
            {interval(r, 'var(--color-ink-soft)', 2)}
            <circle
              cx={x(r.size!)}
              cy={chart_y(r.estimate)}
              r={6}
              fill={r === running ? 'var(--color-signal)' : 'var(--color-panel)'}
              stroke="var(--color-ink-soft)"
              stroke-width={2.5}
            />
          </g>
        ))}
        {labels.map(label)}
      </svg>
      <details class="disclosure">
        <summary>
          {render_message('simulation.live.steps', 'The sizes tried, in order')}
          <span class="ml-2 font-mono text-muted">{search.searched.map((r) => format_count(r.size!)).join(' → ')}</span>
        </summary>
        <table class="mt-2 w-full max-w-[460px] text-[12.5px]">
          <thead>
            <tr class="text-left text-muted">
              <th class="font-medium">{axis || render_message('simulation.live.size', 'Size')}</th>
              <th class="font-medium">{quantity}</th>
              <th class="font-medium">{render_message('simulation.live.replications-short', 'Replications')}</th>
            </tr>
          </thead>
          <tbody class="font-mono">
            {tried.map((r) => (
              <tr key={`${r.phase}-${r.size}`}>
                <td>{format_count(r.size!)}</td>
                <td>{`${three(r.estimate)} ± ${format_standard_error(r.mc_se, 3)}`}</td>
                <td>{format_count(r.done)}</td>
              </tr>
            ))}
          </tbody>
        </table>
      </details>
    </figure>
  );
}

// The key's symbols, drawn as the chart draws its points: a searched size's
// dot on its interval, a confirmed size's ring, filled while it runs.
function KeyItem({ symbol, text }: { symbol: preact.JSX.Element; text: string }) {
  return (
    <span class="inline-flex items-center gap-1.5" data-testid="search-key">
      <svg viewBox="-8 -10 16 20" width="12" height="15" aria-hidden="true">
        {symbol}
      </svg>
      {text}
    </span>
  );
}

function SearchedMark() {
  return (
    <>
      <line x1={0} x2={0} y1={-9} y2={9} stroke="var(--color-line-strong)" stroke-width={1.5} />
      <circle r={3.5} fill="var(--color-ink-soft)" />
    </>
  );
}

function ConfirmedMark({ fill }: { fill: string }) {
  return (
    <>
      <line x1={0} x2={0} y1={-9} y2={9} stroke="var(--color-ink-soft)" stroke-width={2} />
      <circle r={5} fill={fill} stroke="var(--color-ink-soft)" stroke-width={2.5} />
    </>
  );
}
