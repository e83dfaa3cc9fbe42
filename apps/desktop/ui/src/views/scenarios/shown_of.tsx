// How many of a project's scenarios, or of the rows of what differs, a long
// list of them shows, and the way to show more.

import { render_message } from '../../i18n/messages';
import { format_count } from '../../i18n/numbers';

export function ShownOf({ shown, total, onMore, of = 'scenarios' }: { shown: number; total: number; onMore(): void; of?: 'scenarios' | 'rows' }) {
  const counts = { shown: format_count(shown), total: format_count(total) };
  return (
    <>
      {of === 'rows'
        ? render_message('scenarios.differs.rows-shown', '{shown} of {total} rows shown', counts)
        : render_message('scenarios.list.shown', '{shown} of {total} scenarios shown', counts)}
      <button type="button" class="btn h-7 whitespace-nowrap" onClick={onMore}>
        {render_message('scenarios.list.more', 'Show more')}
      </button>
    </>
  );
}
