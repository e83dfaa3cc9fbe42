// How many of a project's scenarios a long list of them shows, and the way
// to show more.

import { render_message } from '../../i18n/messages';
import { format_count } from '../../i18n/numbers';

export function ShownOf({ shown, total, onMore }: { shown: number; total: number; onMore(): void }) {
  return (
    <>
      {render_message('scenarios.list.shown', '{shown} of {total} scenarios shown', { shown: format_count(shown), total: format_count(total) })}
      <button type="button" class="btn h-7 whitespace-nowrap" onClick={onMore}>
        {render_message('scenarios.list.more', 'Show more')}
      </button>
    </>
  );
}
