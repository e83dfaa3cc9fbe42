// The role of an assumption row in words.

import { render_message } from '../i18n/messages';

export function role_label(role: string): string {
  switch (role) {
    case 'entered':
      return render_message('results.role.entered', 'entered');
    case 'default':
      return render_message('results.role.default', 'default');
    case 'derived':
      return render_message('results.role.derived', 'derived');
    case 'solved':
      return render_message('results.role.solved', 'solved');
    default:
      return role;
  }
}
