// The root's store, made once, and a render whenever it changes.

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
    return () => {
      stop();
      window.removeEventListener('languagechange', languages);
    };
  }, [store]);
  return store;
}
