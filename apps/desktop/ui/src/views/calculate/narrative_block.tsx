// The sentence for the protocol: the engine's justification, or the user's
// own wording of it, with the answer's numbers in bold. The wording is
// kept with the engine's sentence it replaced, so that a later calculation
// that changes the sentence shows the wording as possibly out of date. The
// box takes as long a wording as a project file holds; a longer one read
// from a file is shown shortened, whole in the box, where it takes keys as
// a shorter one does, and kept whole unless it is edited. An edit that
// leaves it longer than a file takes is said to be so as it is typed, and
// kept only as its first characters when the user keeps it so; Cancel
// keeps the wording as it was.

import { useEffect, useRef, useState } from 'preact/hooks';
import type { Api } from '../../state/app_store';
import type { ComputeRequest, ComputeResult, Narrative } from '../../records/records';
import { shortened } from '../../display/titles';
import { current_language } from '../../i18n/language';
import { render_message } from '../../i18n/messages';
import { format_count } from '../../i18n/numbers';
import { SAVED_TEXT_CHARACTERS, over_bound } from '../../state/long_texts';
import { MAX_NARRATIVE, text_field_bound } from '../../state/project_model';
import { CopyButton } from '../../ui/copy_button';
import { Icon } from '../../ui/icons';
import { answer_pieces } from './sheet_items';

// The engine's sentence a wording is compared with: the result's own when
// the wording is in the interface language, else the same request computed
// in the wording's language (the sentence stored with the wording standing
// in until it arrives).
function use_compared_sentence(api: Api, request: ComputeRequest, narrative: Narrative | null, engine: string): string {
  const here = current_language();
  const other = narrative && narrative.language !== here && (narrative.language === 'en' || narrative.language === 'fr') ? narrative.language : null;
  const key = other === null ? '' : JSON.stringify([other, request]);
  const [answer, setAnswer] = useState<{ key: string; sentence: string } | null>(null);
  useEffect(() => {
    if (other === null) return;
    let alive = true;
    api
      .compute(request, crypto.randomUUID(), undefined, other)
      .then((result) => alive && setAnswer({ key, sentence: result.justification ?? '' }))
      .catch(() => {});
    return () => {
      alive = false;
    };
  }, [key]);
  if (narrative === null || other === null) return engine;
  return answer?.key === key ? answer.sentence : narrative.generated;
}

function rows_for(text: string): number {
  return Math.min(10, Math.max(4, Math.ceil(text.length / 90)));
}

export function NarrativeBlock({
  api,
  result,
  request,
  narrative,
  onNarrative,
}: {
  api: Api;
  result: ComputeResult;
  request: ComputeRequest;
  narrative: Narrative | null;
  onNarrative(narrative: Narrative | null): void;
}) {
  const [editing, setEditing] = useState<string | null>(null);
  const editor = useRef<HTMLTextAreaElement>(null);
  useEffect(() => editor.current?.focus(), [editing === null]);
  const engine = result.justification ?? '';
  const compared = use_compared_sentence(api, request, narrative, engine);
  const shown = narrative?.text ?? engine;
  const stale = narrative !== null && editing === null && narrative.generated !== compared;

  // The wording kept unedited stays as it was, however long; an edit longer
  // than a file takes keeps its first characters, as the line under the
  // box says.
  const unedited = narrative !== null && editing === narrative.text;
  const typed = (editing ?? '').trim();
  const over = unedited ? null : over_bound(typed, SAVED_TEXT_CHARACTERS);
  const keep = () => {
    const text = unedited ? narrative.text : over ? over.kept.trimEnd() : typed;
    onNarrative(text === '' || text === engine.trim() ? null : { text, generated: engine, language: current_language() });
    setEditing(null);
  };

  return (
    <section class="flex flex-col gap-3 border-t border-line pt-5" data-testid="narrative">
      <header class="flex flex-wrap items-center gap-2">
        <h3 class="text-[14px] font-semibold">{render_message('results.narrative.protocol', 'For the protocol')}</h3>
        <span class="text-[12px] text-muted">{render_message('results.narrative.protocol-note', 'plain-language justification')}</span>
        {narrative && (
          <span class="chip bg-brand-50 text-brand-700" data-testid="narrative-edited">
            {render_message('results.narrative.edited', 'Edited')}
          </span>
        )}
        <div class="ml-auto flex items-center gap-1">
          {editing === null && (
            <button type="button" class="btn-ghost" onClick={() => setEditing(shown)}>
              <Icon name="pencil" size={15} />
              {render_message('results.narrative.edit', 'Edit')}
            </button>
          )}
          {editing === null && narrative && (
            <button
              type="button"
              class="btn-ghost"
              title={render_message('results.narrative.reset.title', 'Discard your edit and use the sentence the engine writes')}
              onClick={() => onNarrative(null)}
            >
              {render_message('results.narrative.reset', "Use the engine's sentence")}
            </button>
          )}
          <CopyButton class="btn-ghost" title={render_message('results.narrative.copy.title', 'Copy the sentence for the protocol')} text={() => editing ?? shown}>
            <Icon name="copy" size={15} />
            {render_message('results.narrative.copy', 'Copy')}
          </CopyButton>
        </div>
      </header>
      {editing === null ? (
        <p class="selectable max-w-[68ch] whitespace-pre-line text-[15.5px] leading-[1.62]" data-testid="result-justification">
          {answer_pieces(shortened(shown, MAX_NARRATIVE), result).map((piece, i) =>
            typeof piece === 'string' ? (
              piece
            ) : (
              <strong key={i} class="font-semibold text-ink">
                {piece.bold}
              </strong>
            ),
          )}
        </p>
      ) : (
        <div class="flex flex-col gap-2">
          <textarea
            class="tl-input h-auto w-full max-w-[68ch] resize-y py-2 font-sans text-[15px] leading-[1.55]"
            rows={rows_for(editing)}
            aria-label={render_message('results.narrative.title', 'Plain-language summary')}
            value={editing}
            // Unbounded for a wording longer than one types, which only a
            // file gives (the attribute, which Preact removes when unbounded).
            maxlength={text_field_bound([shown], MAX_NARRATIVE)}
            ref={editor}
            onInput={(event) => setEditing(event.currentTarget.value)}
            data-testid="narrative-editor"
          />
          <p class="text-[12px] text-muted">
            {render_message(
              'results.narrative.note',
              "Your wording goes into the report in place of the engine's; the report records that it was edited.",
            )}
          </p>
          {over && (
            <p role="status" class="max-w-[68ch] text-[12.5px] text-warn-ink" data-testid="narrative-over-bound">
              {render_message(
                'results.narrative.over-bound',
                'This wording has {count} characters; a project file keeps {limit} of an edited wording. Shorten it, or keep its first {limit}; Cancel keeps the wording as it was.',
                { count: format_count(over.characters), limit: format_count(over.limit) },
              )}
            </p>
          )}
          <div class="flex gap-2">
            <button type="button" class="btn-primary" onClick={keep}>
              {over
                ? render_message('results.narrative.keep-first', 'Keep its first {limit} characters', { limit: format_count(over.limit) })
                : render_message('results.narrative.keep', 'Keep this wording')}
            </button>
            <button type="button" class="btn" onClick={() => setEditing(null)}>
              {render_message('results.narrative.cancel', 'Cancel')}
            </button>
          </div>
        </div>
      )}
      {stale && (
        <div role="status" class="flex flex-col gap-2 rounded-[10px] border border-warn-ink/20 bg-warn-bg p-3 text-[13px] text-warn-ink" data-testid="narrative-stale">
          <p class="font-semibold">{render_message('results.narrative.stale', 'The calculation changed after you edited this sentence.')}</p>
          <p class="selectable">
            {render_message('results.narrative.stale-now', 'The engine\'s sentence is now: “{sentence}”', { sentence: shortened(compared, MAX_NARRATIVE) })}
          </p>
          <div class="flex gap-2">
            <button type="button" class="btn" onClick={() => onNarrative(null)}>
              {render_message('results.narrative.use-new', 'Use the new sentence')}
            </button>
            <button
              type="button"
              class="btn"
              onClick={() => onNarrative({ text: narrative!.text, generated: engine, language: current_language() })}
            >
              {render_message('results.narrative.keep-mine', 'Keep my wording')}
            </button>
          </div>
        </div>
      )}
    </section>
  );
}
