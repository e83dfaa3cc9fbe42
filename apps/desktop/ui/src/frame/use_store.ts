// The root's store, made once, and a render whenever it changes; it follows
// the system's languages and whether the page is wide.

import { useEffect, useState } from 'preact/hooks';
import { CommandApi } from '../bridge/command_api';
import { system_language } from '../i18n/language';
import { AppStore } from '../state/app_store';
import type { Preferences } from '../state/preferences';

export function use_store(preferences: Preferences): AppStore {
  const [store] = useState(() => new AppStore(CommandApi, { system_language: () => system_language() }, preferences));
  const [, setChanges] = useState(0);
  useEffect(() => {
    const stop = store.subscribe(() => setChanges((n) => n + 1));
    store.start();
    const languages = () => store.language_may_have_changed();
    window.addEventListener('languagechange', languages);
    // A page this wide docks the inspector beside the answer.
    const wide = window.matchMedia('(min-width: 1400px)');
    const width = () => store.set_wide(wide.matches);
    width();
    wide.addEventListener('change', width);
    return () => {
      stop();
      window.removeEventListener('languagechange', languages);
      wide.removeEventListener('change', width);
    };
  }, [store]);
  return store;
}
